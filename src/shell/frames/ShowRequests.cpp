// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frames/ShowRequests.h"

#include "platform/Logging.h"
#include "platform/PrivateFolder.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace course {

namespace {

// False when the path does not fit a socket address.
bool addressOf(const QString& path, sockaddr_un& address)
{
    const QByteArray native = QFile::encodeName(path);
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (native.isEmpty() || size_t(native.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    return true;
}

} // namespace

QString ShowRequests::defaultSocketPath()
{
    const QString folder = PrivateFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/arabic-course.show");
}

ShowRequests::ShowRequests(const QString& socketPath)
    : path_(socketPath.isEmpty() ? defaultSocketPath() : socketPath)
{
}

ShowRequests::~ShowRequests()
{
    notifier_.reset();
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(QFile::encodeName(path_).constData());
    }
}

bool ShowRequests::listen(std::function<void()> onRequest)
{
    sockaddr_un address;
    if (fd_ >= 0 || !addressOf(path_, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Whatever is at the path was left by an earlier copy: this one holds the lock now.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        qCWarning(lcScreen) << "cannot listen for a second start at" << path_ << ":" << std::strerror(errno);
        ::close(fd);
        return false;
    }
    ::chmod(address.sun_path, 0600);
    fd_ = fd;
    onRequest_ = std::move(onRequest);
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { accept(); });
    return true;
}

void ShowRequests::accept()
{
    bool asked = false;
    for (;;) {
        const int client = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            break;
        ::close(client); // the connection itself is the request
        asked = true;
    }
    if (asked && onRequest_)
        onRequest_();
}

bool ShowRequests::ask(const QString& socketPath)
{
    sockaddr_un address;
    if (!addressOf(socketPath.isEmpty() ? defaultSocketPath() : socketPath, address))
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Never waits: a copy too busy to take the request leaves this one to end all the same.
    const bool taken = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return taken;
}

} // namespace course
