// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TreeWalk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(Q_OS_LINUX) && __has_include(<linux/openat2.h>)
#include <atomic>
#include <linux/openat2.h>
#include <sys/syscall.h>
#ifdef SYS_openat2
#define COURSE_HAVE_OPENAT2
#endif
#endif
#else
#include <fcntl.h>
#ifdef Q_OS_WIN
#include <io.h>
#endif
#endif

namespace course {

namespace {

// As many links as the kernel follows in one path before it gives up.
constexpr int kMaxLinks = 40;

// The part of an absolute path below root ("" for the root itself), or nullopt.
std::optional<QString> below(const QString& absolute, const QString& root)
{
    if (root.isEmpty())
        return std::nullopt;
    if (absolute == root)
        return QString();
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
    if (absolute.startsWith(prefix))
        return absolute.mid(prefix.size());
    return std::nullopt;
}

#ifdef Q_OS_UNIX
#ifdef O_PATH
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr int kRootFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr int kRootFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
// Never waits on a named pipe's other end; the caller refuses what is no regular file.
constexpr int kFileFlags = O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;

#ifdef COURSE_HAVE_OPENAT2
// The whole path in one call where the kernel can refuse links and escapes itself; false
// once it turned out not to have the call (older kernels, sandboxes).
std::atomic<bool> openat2Works{true};

// A descriptor, -1 when the walk must decide (a link on the way, no such call), or -2
// when nothing is there.
int openBeneath(int root, const QStringList& names)
{
    if (!openat2Works.load(std::memory_order_relaxed))
        return -1;
    open_how how{};
    how.flags = kFileFlags;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const QByteArray relative = QFile::encodeName(names.join(u'/'));
    const int opened = int(::syscall(SYS_openat2, root, relative.constData(), &how, sizeof how));
    if (opened >= 0)
        return opened;
    switch (errno) {
    case ENOENT: return -2;
    case ENOSYS:
    case EPERM:
    case E2BIG:
    case EINVAL: openat2Works.store(false, std::memory_order_relaxed); return -1;
    default: return -1; // a link (ELOOP, EXDEV), or something the walk names better
    }
}
#endif
#endif

} // namespace

#ifdef Q_OS_UNIX

TreeWalk::TreeWalk(const QString& rootFolder) : root_(rootFolder)
{
    if (root_.isEmpty())
        return;
    const int root = ::open(QFile::encodeName(root_).constData(), kRootFlags);
    if (root >= 0)
        folders_.push_back(root);
}

TreeWalk::~TreeWalk()
{
    for (int folder : folders_)
        ::close(folder);
}

bool TreeWalk::up()
{
    if (folders_.size() < 2)
        return false;
    ::close(folders_.back());
    folders_.pop_back();
    return true;
}

TreeWalk::Step TreeWalk::into(const QString& name, Mode mode, int* descriptor)
{
    const QByteArray native = QFile::encodeName(name);
    const int at = folders_.back();
    int error = 0;
    if (mode == Mode::Look) {
        struct stat st {};
        if (::fstatat(at, native.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            error = errno;
        else if (!S_ISLNK(st.st_mode))
            return Step::Found;
    } else {
        const int opened = ::openat(at, native.constData(), mode == Mode::Folder ? kFolderFlags : kFileFlags);
        if (opened >= 0) {
            if (mode == Mode::Folder)
                folders_.push_back(opened);
            else
                *descriptor = opened;
            return Step::Found;
        }
        error = errno;
    }
    if (error == ENOENT)
        return Step::Missing;
    // Not opened as asked: a link to follow, or something of another kind.
    char target[PATH_MAX];
    const ssize_t length = ::readlinkat(at, native.constData(), target, sizeof target);
    if (length >= 0 && size_t(length) < sizeof target)
        return follow(QFile::decodeName(QByteArray(target, int(length))), mode, descriptor);
    struct stat st {};
    if (mode == Mode::File && ::fstatat(at, native.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
        return Step::NotRegular; // a socket cannot even be opened
    return Step::Missing;
}

void TreeWalk::returnToRoot()
{
    while (folders_.size() > 1) {
        ::close(folders_.back());
        folders_.pop_back();
    }
}

QStringList TreeWalk::names() const
{
    QStringList found;
    if (folders_.empty())
        return found;
    // A descriptor of its own: the walk's may not be readable, and reading moves it.
    const int folder = ::openat(folders_.back(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = folder >= 0 ? ::fdopendir(folder) : nullptr;
    if (!dir) {
        if (folder >= 0)
            ::close(folder);
        return found;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (qstrcmp(name, ".") != 0 && qstrcmp(name, "..") != 0)
            found.append(QFile::decodeName(name));
    }
    ::closedir(dir);
    return found;
}

TreeWalk::Identity TreeWalk::identity() const
{
    Identity id;
    struct stat st {};
    if (folders_.empty() || ::fstat(folders_.back(), &st) != 0)
        return id;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
#ifdef Q_OS_DARWIN
    id.modifiedNs = qint64(st.st_mtimespec.tv_sec) * 1000000000 + st.st_mtimespec.tv_nsec;
#else
    id.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
#endif
    return id;
}

#else // not POSIX: the same rules on paths, looked at just before use

TreeWalk::TreeWalk(const QString& rootFolder) : root_(rootFolder)
{
    if (!root_.isEmpty() && QFileInfo(root_).isDir())
        folders_.append(root_);
}

TreeWalk::~TreeWalk() = default;

bool TreeWalk::up()
{
    if (folders_.size() < 2)
        return false;
    folders_.removeLast();
    return true;
}

TreeWalk::Step TreeWalk::into(const QString& name, Mode mode, int* descriptor)
{
    const QString path = folders_.last() + u'/' + name;
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction())
        return follow(info.symLinkTarget(), mode, descriptor);
    if (!info.exists())
        return Step::Missing;
    switch (mode) {
    case Mode::Folder:
        if (!info.isDir())
            return Step::Missing;
        folders_.append(path);
        return Step::Found;
    case Mode::Look: return Step::Found;
    case Mode::File:
        if (!info.isFile())
            return Step::NotRegular;
#ifdef Q_OS_WIN
        *descriptor = ::_wopen(reinterpret_cast<const wchar_t*>(path.utf16()), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
        *descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY);
#endif
        return *descriptor >= 0 ? Step::Found : Step::Missing;
    }
    return Step::Missing;
}

void TreeWalk::returnToRoot() { folders_ = QStringList{folders_.first()}; }

QStringList TreeWalk::names() const
{
    if (folders_.isEmpty())
        return {};
    return QDir(folders_.last()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TreeWalk::Identity TreeWalk::identity() const
{
    Identity id;
    if (!folders_.isEmpty())
        id.modifiedNs = QFileInfo(folders_.last()).lastModified().toMSecsSinceEpoch() * 1000000;
    return id;
}

#endif

bool TreeWalk::isOpen() const { return !folders_.empty(); }

TreeWalk::Step TreeWalk::step(const QString& name, Mode mode, int* descriptor)
{
    if (!isOpen())
        return Step::Missing;
    if (name.isEmpty() || name == u".")
        return stay(mode);
    if (name == u"..")
        return up() ? stay(mode) : Step::OutOfTree;
    return into(name, mode, descriptor);
}

bool TreeWalk::backToRoot(QString* relative, const QString& absolute)
{
    // The root as named, then as the file system names it (a link to the tree may name
    // either); the real path is looked up only for links that need it.
    const QString target = QDir::fromNativeSeparators(absolute);
    auto inside = below(target, QDir::fromNativeSeparators(root_));
    if (!inside)
        inside = below(target, QFileInfo(root_).canonicalFilePath());
    if (!inside)
        return false;
    *relative = *inside;
    returnToRoot();
    return true;
}

TreeWalk::Step TreeWalk::follow(const QString& target, Mode mode, int* descriptor)
{
    if (++links_ > kMaxLinks)
        return Step::Missing;
    QString rest = target;
#ifdef Q_OS_UNIX
    const bool absolute = target.startsWith(u'/');
#else
    const bool absolute = QDir::isAbsolutePath(target); // what symLinkTarget() gives
#endif
    if (absolute && !backToRoot(&rest, target))
        return Step::OutOfTree;
    return walkTo(rest.split(u'/'), mode, descriptor);
}

TreeWalk::Step TreeWalk::walkTo(const QStringList& names, Mode mode, int* descriptor)
{
    for (qsizetype i = 0; i + 1 < names.size(); ++i)
        if (const Step s = step(names[i], Mode::Folder, nullptr); s != Step::Found)
            return s;
    return step(names.last(), mode, descriptor);
}

TreeWalk::Step TreeWalk::openFile(const QStringList& names, int* descriptor)
{
    *descriptor = -1;
    if (!isOpen() || names.isEmpty())
        return Step::Missing;
#ifdef COURSE_HAVE_OPENAT2
    const int opened = openBeneath(folders_.back(), names);
    if (opened >= 0) {
        *descriptor = opened;
        return Step::Found;
    }
    if (opened == -2)
        return Step::Missing;
#endif
    return walkTo(names, Mode::File, descriptor);
}

TreeWalk::Step TreeWalk::stay(Mode mode) const { return mode == Mode::File ? Step::NotRegular : Step::Found; }

TreeWalk::Step TreeWalk::enter(const QString& name) { return step(name, Mode::Folder, nullptr); }

TreeWalk::Step TreeWalk::look(const QString& name) { return step(name, Mode::Look, nullptr); }

} // namespace course
