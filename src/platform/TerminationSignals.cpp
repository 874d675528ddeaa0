// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace course {

namespace {
int signalPipe[2] = {-1, -1};
bool handlerInstalled = false;

void writeSignal(int signal)
{
    // Only async-signal-safe work here: one byte down the pipe.
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}
} // namespace

void CatchTerminationSignals()
{
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        ::sigaction(signal, &action, nullptr);
}

void HandleTerminationSignals(std::function<void(int signal)> onSignal)
{
    CatchTerminationSignals();
    if (signalPipe[0] < 0 || handlerInstalled)
        return;
    handlerInstalled = true;
    // A signal caught before this point waits in the pipe: the notifier sees it at once.
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onSignal = std::move(onSignal)] {
        char byte = 0;
        if (::read(signalPipe[0], &byte, 1) == 1 && onSignal)
            onSignal(int(byte));
    });
}

namespace {
void (*displayCleanUp)() = nullptr;
QtMessageHandler previousHandler = nullptr;

void watchForDisplayLoss(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    // Qt says so in a warning and then ends the process with _exit (Wayland) or exit (X11).
    if (type == QtWarningMsg && displayCleanUp
        && (text.startsWith(QLatin1String("The X11 connection broke"))
            || text.startsWith(QLatin1String("The Wayland connection"))))
        displayCleanUp();
    if (previousHandler)
        previousHandler(type, context, text);
}
} // namespace

void CleanUpWhenTheDisplayGoes(void (*cleanUp)())
{
    if (displayCleanUp)
        return;
    displayCleanUp = cleanUp;
    previousHandler = qInstallMessageHandler(watchForDisplayLoss);
    // Any exit() from inside a library; the program's own ways out use _exit and clean up
    // before it.
    std::atexit(cleanUp);
}

} // namespace course
