// SPDX-License-Identifier: GPL-3.0-or-later
// Songs player, as the course uses it (the player program arabic-course-songs inside an
// area of the window): time from making the player and setting a movie to its first drawn
// frame, on the first visit and on later ones, and the memory the player's processes take
// while a song plays and after the player is gone. Needs an X display (e.g. xvfb-run -a).
#ifdef COURSE_HAVE_FLASH

#include "platform/SongsProcessPlayer.h"
#include "SwfWriter.h"

#include <QApplication>
#include <QScreen>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kWidth = 400, kHeight = 274;
const QColor kShape(220, 20, 30);

void pump(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A "Name:  1234 kB" field of a /proc file, in MB.
double fieldOf(const QString& file, const QByteArray& name)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(name))
            return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

double rssOf(const QString& pid) { return fieldOf("/proc/" + pid + "/status", "VmRSS:"); }
// Proportional set size: shared pages split between the processes that share them.
double pssOf(const QString& pid) { return fieldOf("/proc/" + pid + "/smaps_rollup", "Pss:"); }

QString parentOf(const QString& pid)
{
    QFile f("/proc/" + pid + "/stat");
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = f.readAll();
    return QString::fromLatin1(stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1));
}

// This process and, separately, every process below it (the web engine's helpers).
struct Memory {
    double self = 0, helpers = 0;       // RSS
    double selfPss = 0, helpersPss = 0; // PSS
    int processes = 0;                  // helper processes
};

Memory memory()
{
    const QString me = QString::number(QCoreApplication::applicationPid());
    Memory m{rssOf(me), 0, pssOf(me), 0, 0};
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        if (pid.toLongLong() <= 0 || pid == me)
            continue;
        for (QString p = parentOf(pid); !p.isEmpty() && p != "0" && p != "1"; p = parentOf(p))
            if (p == me) {
                m.helpers += rssOf(pid);
                m.helpersPss += pssOf(pid);
                ++m.processes;
                break;
            }
    }
    return m;
}

bool showsShape(QWidget* view)
{
    // What the screen shows there: the player draws in a window of another process (and
    // of its own depth, so only a grab of the whole screen sees it).
    const QPoint at = view->mapToGlobal(QPoint(0, 0));
    const QImage img = QGuiApplication::primaryScreen()
                           ->grabWindow(0, at.x(), at.y(), view->width(), view->height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) {
            const QRgb p = img.pixel(x, y);
            if (std::abs(qRed(p) - kShape.red()) < 30 && qGreen(p) < 60 && qBlue(p) < 70)
                return true;
        }
    return false;
}

// Milliseconds from making the player to the first frame showing the shape (-1: never).
double visit(QWidget& window, const QString& movie, std::unique_ptr<course::FlashPlayer>& player)
{
    QElapsedTimer clock;
    clock.start();
    player = std::make_unique<course::SongsProcessPlayer>(course::SongsProcessPlayer::findProgram(), false);
    player->view()->setParent(&window);
    player->view()->setGeometry(0, 0, kWidth, kHeight);
    player->view()->show();
    player->setMovie(movie);
    player->setLoop(false);
    while (!showsShape(player->view())) {
        if (clock.elapsed() > 60000)
            return -1;
        pump(10);
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

void report(const char* when, const Memory& m)
{
    std::printf("  memory %-24s RSS self %6.1f MB, %d helpers %6.1f MB | PSS total %6.1f MB\n", when, m.self,
                m.processes, m.helpers, m.selfPss + m.helpersPss);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (course::SongsProcessPlayer::findProgram().isEmpty()) {
        std::printf("bench_flash: arabic-course-songs is not beside this program\n");
        return 1;
    }
    QTemporaryDir dir;
    swf::Song song;
    song.width = kWidth;
    song.height = kHeight;
    song.frameCount = 120;
    song.shapes.push_back({swf::MovingShape::Circle, kShape, 80, {60, 137}, {340, 137}, 0, {}});
    song.samples.assign(size_t(song.sampleRate) * 10, 0);
    const QString movie = dir.filePath("song.swf");
    QFile f(movie);
    if (!f.open(QIODevice::WriteOnly) || f.write(swf::writeSong(song)) <= 0)
        return 1;
    f.close();

    QWidget window;
    window.resize(kWidth, kHeight);
    window.show();
    pump(500);
    std::printf("bench_flash: songs player (Ruffle in QtWebEngine, in arabic-course-songs)\n");
    report("before any player", memory());

    std::unique_ptr<course::FlashPlayer> player;
    for (int round = 1; round <= 3; ++round) {
        const double ms = visit(window, movie, player);
        std::printf("visit %d: first frame after %.0f ms%s\n", round, ms, round == 1 ? " (engine start-up)" : "");
        pump(2000);
        report("while playing", memory());
        if (round == 3) {
            // The next song on the same player, as "ButNext" does.
            QElapsedTimer clock;
            clock.start();
            player->setMovie(QString());
            while (showsShape(player->view()))
                pump(10);
            player->setMovie(movie);
            while (!showsShape(player->view()) && clock.elapsed() < 60000)
                pump(10);
            std::printf("next song on the same player: first frame after %lld ms\n", qint64(clock.elapsed()));
        }
        player.reset();
        pump(4000); // the player program has 3 s to end before it is killed
        report("after the player is gone", memory());
    }
    return 0;
}

#else

#include <cstdio>

int main()
{
    std::printf("bench_flash: built without the songs player\n");
    return 0;
}

#endif
