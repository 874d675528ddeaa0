// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frames/SingleInstance.h"

#include "platform/Logging.h"
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace course {

namespace {
SingleInstance*& held()
{
    static SingleInstance* instance = nullptr;
    return instance;
}

// Whatever is in the way of a lock file (a folder, a link, a device) is moved off the
// path: it cannot be a live copy's lock.
void clearTheWay(const QByteArray& path)
{
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || S_ISREG(st.st_mode))
        return;
    if (!S_ISDIR(st.st_mode))
        ::unlink(path.constData());
    else if (::rmdir(path.constData()) != 0)
        QDir(QFile::decodeName(path)).removeRecursively();
}
} // namespace

QString SingleInstance::defaultLockPath()
{
    const QString folder = PrivateFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/arabic-course.lock");
}

SingleInstance::SingleInstance(const QString& lockPath)
    : path_(lockPath.isEmpty() ? defaultLockPath() : lockPath)
{
}

SingleInstance::~SingleInstance() { release(); }

bool SingleInstance::acquire()
{
    if (fd_ >= 0)
        return true;
    if (path_.isEmpty())
        return true; // nowhere to keep a lock: start unguarded
    QDir().mkpath(QFileInfo(path_).absolutePath());
    const QByteArray native = QFile::encodeName(path_);
    for (int attempt = 0; attempt < 8; ++attempt) {
        clearTheWay(native);
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            qCWarning(lcScreen) << "cannot create the lock" << path_ << "; starting unguarded";
            return true;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool taken = errno == EWOULDBLOCK;
            ::close(fd);
            return !taken;
        }
        // The copy that held it may have removed the file meanwhile: the lock counts only
        // on the file that is at the path now.
        struct stat mine {}, there {};
        if (::fstat(fd, &mine) == 0 && ::stat(native.constData(), &there) == 0 && mine.st_ino == there.st_ino
            && mine.st_dev == there.st_dev) {
            const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
            if (::ftruncate(fd, 0) != 0 || ::write(fd, pid.constData(), size_t(pid.size())) < 0)
                qCDebug(lcScreen) << "lock written partly" << path_;
            fd_ = fd;
            held() = this;
            return true;
        }
        ::close(fd);
    }
    return true;
}

void SingleInstance::release()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so no other copy can take a file about to vanish.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
    fd_ = -1;
    if (held() == this)
        held() = nullptr;
}

void SingleInstance::releaseHeld()
{
    if (SingleInstance* instance = held())
        instance->release();
}

} // namespace course
