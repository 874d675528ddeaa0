// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrivateFolder.h"

#include "platform/Logging.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace course {

namespace {
QString& remembered()
{
    static QString folder;
    return folder;
}
} // namespace

bool MakePrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    // An existing path is accepted here and checked below like a new one.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    // lstat refuses a symbolic link at the path instead of following it. The folder must also be a
    // directory owned by the real user id.
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    // Any group or other permission bit clears the folder back to owner-only, so a mode of 0755
    // becomes 0700.
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

QString PrivateFolder()
{
    QString& folder = remembered();
    // The remembered folder is checked again on each call, so one that was removed or tampered
    // with is recreated or replaced.
    if (!folder.isEmpty() && MakePrivateFolder(folder))
        return folder;
    folder.clear();
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // An empty runtime location gives an empty candidate, which MakePrivateFolder rejects.
    const QString candidates[] = {
        runtime.isEmpty() ? QString() : runtime + QStringLiteral("/arabic-course"),
        QDir::tempPath() + QStringLiteral("/arabic-course-%1").arg(::getuid()),
    };
    for (const QString& candidate : candidates)
        if (MakePrivateFolder(candidate))
            return folder = candidate;
    // Someone else holds the usual name: a folder nobody can have prepared.
    QByteArray pattern = QFile::encodeName(QDir::tempPath() + QStringLiteral("/arabic-course-XXXXXX"));
    // mkdtemp fills in the XXXXXX part with a new name and creates the folder for the owner only.
    // If it fails, the empty folder is returned.
    if (::mkdtemp(pattern.data()))
        folder = QFile::decodeName(pattern);
    else
        qCWarning(lcSound) << "no private folder for the lock and the recording";
    return folder;
}

void ForgetPrivateFolder() { remembered().clear(); }

} // namespace course
