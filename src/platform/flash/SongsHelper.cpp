// SPDX-License-Identifier: GPL-3.0-or-later
// arabic-course-songs: the songs' player in a process of its own. The course starts it when
// the songs screen opens and ends it when the screen goes, so the web engine (its libraries,
// its threads and its memory) never lives in the course's own process.
//
// Usage: arabic-course-songs --parent WINDOW-ID --size WxH [--mute]
// Commands on standard input, one a line (UTF-8):
//   movie PATH    play PATH from its start ("movie" alone: an empty movie area)
//   loop 0|1      the looping switch
//   curtain #RRGGBB  what the area shows until a movie's first frame
//   size W H      the movie area's size in pixels
//   quit          end (so does the end of the input)
#include "RuffleFlash.h"

#include <QApplication>
#include <QColor>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

using namespace course;

namespace {

// Splits standard input into lines without blocking the event loop.
class CommandReader : public QObject {
public:
    explicit CommandReader(std::function<void(const QString&)> onLine)
        : notifier_(STDIN_FILENO, QSocketNotifier::Read), onLine_(std::move(onLine))
    {
        ::fcntl(STDIN_FILENO, F_SETFL, ::fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { readAvailable(); });
    }

private:
    void readAvailable()
    {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (n > 0) {
                buffer_.append(chunk, n);
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                break;
            // The course went away or closed the pipe: nothing more will come.
            notifier_.setEnabled(false);
            onLine_(QStringLiteral("quit"));
            return;
        }
        // A runaway line without an end is not a command.
        if (buffer_.size() > 64 * 1024 && !buffer_.contains('\n'))
            buffer_.clear();
        qsizetype nl;
        while ((nl = buffer_.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(buffer_.left(nl));
            buffer_.remove(0, nl + 1);
            onLine_(line);
        }
    }

    QSocketNotifier notifier_;
    std::function<void(const QString&)> onLine_;
    QByteArray buffer_;
};

// "W H" or "WxH", kept to sizes a window can have.
QSize parseSize(const QString& text)
{
    const QStringList wh = text.split(QRegularExpression(QStringLiteral("[x ]")), Qt::SkipEmptyParts);
    if (wh.size() != 2)
        return QSize(1, 1);
    return QSize(wh[0].toInt(), wh[1].toInt()).boundedTo(QSize(8192, 8192)).expandedTo(QSize(1, 1));
}

// The engine set up for a player that must show a song soon after the child opens the
// songs, on small machines:
// - Ruffle's WebAssembly is compiled a function at a time as it first runs, not all before
//   the first frame (lazy compilation): the code a children's song never runs, most of
//   Ruffle, takes no memory (the page's process keeps about 80 MB less);
// - hot functions are optimised only after a longer warm-up, so the optimiser does not take
//   both cores while the player starts;
// - the sound, network and GPU services run in this process, and without the sandbox (as
//   root) the page's process starts straight from this one, not from a zygote: two or
//   three processes fewer to start, connect and keep;
// - Qt Quick draws in software, and the window system's OpenGL is not even set up (Mesa and
//   LLVM took a tenth of a second to load): a canvas player needs neither.
// Whoever sets these already keeps their own.
void tuneEngineForQuickStart()
{
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--js-flags"))
        flags += " --js-flags=--wasm-tiering-budget=20000000";
    if (!flags.contains("--disable-features"))
        flags += " --disable-features=AudioServiceOutOfProcess";
    if (!flags.contains("--enable-features"))
        flags += " --enable-features=WebAssemblyLazyCompilation,NetworkServiceInProcess";
    if (!flags.contains("-gpu"))
        flags += " --in-process-gpu";
    const bool noSandbox = ::geteuid() == 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")
                           || flags.contains("--no-sandbox");
    if (noSandbox && !flags.contains("zygote"))
        flags += " --no-zygote";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

} // namespace

int main(int argc, char** argv)
{
#ifdef Q_OS_LINUX
    // Ends with the course even when the course is killed.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
    tuneEngineForQuickStart();
    prepareFlashBeforeApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("arabic-course"));

    QCommandLineParser cli;
    const QCommandLineOption parentOpt(QStringLiteral("parent"), QStringLiteral("Window to play inside."), QStringLiteral("ID"));
    const QCommandLineOption sizeOpt(QStringLiteral("size"), QStringLiteral("Movie area, WxH."), QStringLiteral("SIZE"), QStringLiteral("400x274"));
    const QCommandLineOption muteOpt(QStringLiteral("mute"), QStringLiteral("No sound."));
    cli.addOptions({parentOpt, sizeOpt, muteOpt});
    cli.addHelpOption();
    cli.process(app);

    std::unique_ptr<FlashPlayer> player = makeRuffleFlashPlayer(nullptr, cli.isSet(muteOpt));
    QWidget* view = player->view();
    view->setWindowFlag(Qt::FramelessWindowHint);
    view->resize(parseSize(cli.value(sizeOpt)));
    bool ok = false;
    const WId parentId = WId(cli.value(parentOpt).toULongLong(&ok));
    if (ok && parentId) {
        view->winId(); // make the native window so that it can go inside the course's
        if (QWindow* parent = QWindow::fromWinId(parentId))
            view->windowHandle()->setParent(parent);
        view->move(0, 0);
    }
    view->show();

    CommandReader reader([&](const QString& line) {
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        const QString verb = space < 0 ? line : line.left(space);
        const QString rest = space < 0 ? QString() : line.mid(space + 1);
        if (verb == QLatin1String("movie")) {
            player->setMovie(rest);
        } else if (verb == QLatin1String("loop")) {
            player->setLoop(rest.trimmed() != QLatin1String("0"));
        } else if (verb == QLatin1String("curtain")) {
            player->setCurtain(QColor::fromString(rest.trimmed()));
        } else if (verb == QLatin1String("size")) {
            view->resize(parseSize(rest));
        } else if (verb == QLatin1String("quit")) {
            // Nothing to save: leave at once, so the memory is back as the child leaves the
            // songs. The X server drops our window with the connection, and the engine's own
            // processes end when their channel to us closes.
            std::fflush(stderr);
            ::_exit(0);
        }
    });
    return app.exec();
}
