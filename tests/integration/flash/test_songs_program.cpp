// SPDX-License-Identifier: GPL-3.0-or-later
// The songs' player program as the course runs it: started for an area of the course's
// window, the song shown there and heard, and gone with every process it started (the web
// engine's too) when the player goes.
#include "FlashHarness.h"
#include "WebEngineHost.h"
#include "platform/SongsProcessPlayer.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

using namespace flashtest;

namespace {

const QColor kRed(220, 20, 30);

qint64 parentOf(const QString& pid)
{
    QFile f("/proc/" + pid + "/stat");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
}

// Every process below this one.
int descendants()
{
    const qint64 me = QCoreApplication::applicationPid();
    int n = 0;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs))
        for (qint64 p = parentOf(pid); p > 1; p = parentOf(QString::number(p)))
            if (p == me) {
                ++n;
                break;
            }
    return n;
}

TEST(SongsProgram, PlaysInsideTheCoursesWindowAndEndsWithEveryProcessItStarted)
{
    if (course::flash::findRuffleDir().isEmpty())
        GTEST_SKIP() << "Ruffle is not installed";
    const QString program = course::SongsProcessPlayer::findProgram();
    ASSERT_FALSE(program.isEmpty()) << "arabic-course-songs is not beside the tests";
    QTemporaryDir dir;
    const QString movie = writeFile(dir, "a.swf", swf::writeSong(movingSong(kRed, swf::MovingShape::Circle, 8, true)));
    // Run by with_private_pulse.sh, which names the monitor of its own silent sound card.
    const QString monitor = qEnvironmentVariable("FLASH_TEST_MONITOR");
    std::unique_ptr<ToneListener> listener;
    if (!monitor.isEmpty()) {
        listener = std::make_unique<ToneListener>(monitor);
        ASSERT_TRUE(listener->started());
    }

    QWidget window;
    window.resize(kWidth + 40, kHeight + 40);
    window.show();
    auto player = std::make_unique<course::SongsProcessPlayer>(program, false);
    QWidget* area = player->view();
    area->setParent(&window);
    area->setGeometry(20, 20, kWidth, kHeight);
    area->show();
    player->setMovie(movie);
    player->setLoop(false);
    // The program and at least one process of the web engine under it.
    ASSERT_TRUE(Harness::waitFor([] { return descendants() >= 2; }, 60000)) << "the web engine never started";
    EXPECT_TRUE(Harness::waitFor([&] { return contains(grabScreenOver(area), kRed); }, 60000))
        << "the song never showed in the course's window";
    if (listener) {
        EXPECT_TRUE(listener->waitHeard(20000)) << "the song's tone never reached the sound card; level "
                                                << listener->level();
        listener.reset(); // the listener is a process of this test too
    }

    player.reset();
    EXPECT_TRUE(Harness::waitFor([] { return descendants() == 0; }, 15000)) << "the player left processes behind";
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
