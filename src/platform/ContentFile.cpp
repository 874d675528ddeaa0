// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ContentFile.h"

#include "platform/Logging.h"
#include "platform/TreeWalk.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <sys/stat.h>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#else
#include <io.h>
#endif

namespace course {

namespace {

QMutex rootLock;
QString contentRoot; // guarded by rootLock: pictures are decoded on several threads

// The folder a file is opened from, and the names below it.
std::pair<QString, QStringList> placeOf(const QString& path)
{
    // The root is copied under the lock, and the lock is released before any string work, so other
    // decoding threads wait only for the copy.
    QString root;
    {
        QMutexLocker lock(&rootLock);
        root = contentRoot;
    }
    if (!root.isEmpty()) {
        // The trailing slash keeps root "/c/Arabic" from matching "/c/ArabicX/a.wav". Path
        // "/c/Arabic/Data//x.wav" gives folder "/c/Arabic" and names ["Data", "x.wav"], because
        // empty parts are dropped.
        const QString prefix = root.endsWith(u'/') ? root : root + u'/';
        if (path.startsWith(prefix))
            return {root, path.mid(prefix.size()).split(u'/', Qt::SkipEmptyParts)};
    }
    // A path outside the root is opened from its own folder, as a single name.
    const QFileInfo outside(path); // names only: no look at the file system
    return {outside.absolutePath(), {outside.fileName()}};
}

#ifdef Q_OS_UNIX
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    // Kinds not listed here give an empty text, and `notRegular` then leaves out the parentheses.
    return {};
}

// For example, 2 s and 5 ns give 2000000005.
qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }
#endif

QString notRegular(const QString& kind)
{
    return kind.isEmpty() ? QStringLiteral("not a regular file") : QStringLiteral("not a regular file (%1)").arg(kind);
}

} // namespace

void SetContentFileRoot(const QString& rootFolder)
{
    QMutexLocker lock(&rootLock);
    contentRoot = rootFolder;
}

ContentFile::ContentFile(const QString& path)
{
    if (path.isEmpty()) {
        error_ = QStringLiteral("no file name");
        return;
    }
    const auto [folder, names] = placeOf(path);
    TreeWalk walk(folder);
    int opened = -1;
    // A root folder that cannot be opened is treated like a missing file.
    switch (walk.isOpen() ? walk.openFile(names, &opened) : TreeWalk::Step::Missing) {
    case TreeWalk::Step::Found:
        // When `take` fails, it has already set `error_` and closed the descriptor; the code falls
        // through to the warning.
        if (take(opened))
            return;
        break;
    // A plain missing file returns without the warning that the other failures log.
    case TreeWalk::Step::Missing: error_ = QStringLiteral("file not found"); return;
    case TreeWalk::Step::OutOfTree: error_ = QStringLiteral("a link out of the content tree"); break;
    case TreeWalk::Step::NotRegular: error_ = notRegular({}); break;
    }
    // What is there but may not be read counts as missing; the author learns why.
    qCWarning(lcContent) << "taken as missing:" << path << error_;
}

bool ContentFile::take(int descriptor)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    // The check runs on the descriptor already opened, so it applies to the very file being read,
    // not to whatever the path names later.
    if (::fstat(descriptor, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = notRegular(kindOf(st.st_mode));
        ::close(descriptor);
        return false;
    }
    // Opened without waiting in case it was a pipe; a regular file is read as usual.
    const int flags = ::fcntl(descriptor, F_GETFL);
    // This clears `O_NONBLOCK` on the descriptor. If either call fails, the file is refused.
    if (flags == -1 || ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        error_ = QStringLiteral("unreadable");
        ::close(descriptor);
        return false;
    }
    descriptor_ = descriptor;
    size_ = qint64(st.st_size);
#ifdef Q_OS_DARWIN
    modifiedNs_ = nanoseconds(st.st_mtimespec);
    changedNs_ = nanoseconds(st.st_ctimespec);
#else
    modifiedNs_ = nanoseconds(st.st_mtim);
    changedNs_ = nanoseconds(st.st_ctim);
#endif
    inode_ = quint64(st.st_ino);
#else
    // Here times come in whole seconds, scaled to nanoseconds, and `inode_` is not set.
    struct _stat64 st {};
    if (::_fstat64(descriptor, &st) != 0 || (st.st_mode & _S_IFMT) != _S_IFREG) {
        error_ = notRegular({});
        ::_close(descriptor);
        return false;
    }
    descriptor_ = descriptor;
    size_ = qint64(st.st_size);
    modifiedNs_ = qint64(st.st_mtime) * 1000000000;
    changedNs_ = qint64(st.st_ctime) * 1000000000;
#endif
    return true;
}

ContentFile::~ContentFile() { close(); }

void ContentFile::close()
{
    if (descriptor_ >= 0) {
#ifdef Q_OS_UNIX
        ::close(descriptor_);
#else
        ::_close(descriptor_);
#endif
    }
    // Resetting to -1 makes a second `close` (or the destructor after `handTo`) close nothing.
    descriptor_ = -1;
}

ContentFile::ContentFile(ContentFile&& other) noexcept { *this = std::move(other); }

ContentFile& ContentFile::operator=(ContentFile&& other) noexcept
{
    if (this != &other) {
        close();
        // The source is left holding -1, so its destructor does not close the descriptor now owned
        // here.
        descriptor_ = std::exchange(other.descriptor_, -1);
        error_ = std::move(other.error_);
        size_ = other.size_;
        modifiedNs_ = other.modifiedNs_;
        changedNs_ = other.changedNs_;
        inode_ = other.inode_;
    }
    return *this;
}

bool ContentFile::handTo(QFile& file)
{
    // On success QFile owns the descriptor (AutoCloseHandle), and this object forgets it so that
    // it is closed exactly once.
    if (!isOpen() || !file.open(descriptor_, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return false;
    descriptor_ = -1;
    return true;
}

bool OpenContentFile(QFile& file, const QString& path, QString* why)
{
    ContentFile content(path);
    if (content.handTo(file))
        return true;
    if (why)
        *why = content.isOpen() ? file.errorString() : content.error();
    return false;
}

} // namespace course
