// SPDX-License-Identifier: GPL-3.0-or-later
// The songs player with the real web engine and Ruffle, in a window on a (virtual) screen.
#include "FlashHarness.h"
#include "WebEngineHost.h"

#include <gtest/gtest.h>
#include <QApplication>

using namespace flashtest;

namespace {

const QColor kRed(220, 20, 30), kBlue(20, 40, 220);

class FlashPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (course::flash::findRuffleDir().isEmpty())
            GTEST_SKIP() << "Ruffle is not installed";
        ASSERT_TRUE(dir.isValid());
        h = std::make_unique<Harness>();
    }

    QString song(const QString& name, QColor color, swf::MovingShape::Kind kind, double seconds,
                 bool sound = true)
    {
        return writeFile(dir, name, swf::writeSong(movingSong(color, kind, seconds, sound)));
    }

    QTemporaryDir dir;
    std::unique_ptr<Harness> h;
};

TEST_F(FlashPlayerTest, SongAnimatesInsideTheMovieArea)
{
    h->player().setMovie(song("a.swf", kRed, swf::MovingShape::Circle, 6));
    h->player().setLoop(false);
    ASSERT_TRUE(h->waitLoaded(60000)) << "the movie never started";
    ASSERT_TRUE(h->waitFor([&] { return contains(h->grab(), kRed); }, 20000)) << "nothing drawn";

    // The timeline follows the sound track, which may take a moment to start flowing.
    EXPECT_FALSE(isUniform(h->grab()));
    EXPECT_TRUE(h->waitFor([&] {
        const QImage first = h->grab();
        h->pump(1000);
        return differingShare(first, h->grab()) > 0.002;
    }, 20000)) << "the shape did not move";
    const QVariantMap s = h->status();
    EXPECT_EQ(s.value("players").toInt(), 1);
    EXPECT_EQ(s.value("audio").toString(), "running") << "Ruffle's sound output did not start";
}

// Movies the player can rewrite get a stop action; ActionScript 3 ones are paused after
// one pass. Either way the last frame stays on screen.
class PlayOnceTest : public FlashPlayerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PlayOnceTest, StopsOnTheLastFrameAndStaysThere)
{
    swf::Song song = movingSong(kRed, swf::MovingShape::Square, 1.5, true);
    song.compressed = false;
    QByteArray movie = swf::writeSong(song);
    if (GetParam()) // ActionScript 3 flag in FileAttributes, the first tag
        movie[8 + (5 + 4 * (quint8(movie[8]) >> 3) + 7) / 8 + 4 + 2] |= 0x08;
    h->player().setMovie(writeFile(dir, "once.swf", movie));
    h->player().setLoop(false);
    ASSERT_TRUE(h->waitLoaded(60000));
    if (GetParam()) {
        // Paused by the clock, which can only be close to the last frame: a late sound
        // output holds the timeline back.
        ASSERT_TRUE(h->waitFor([&] { return !h->status().value("playing").toBool(); }, 30000))
            << "the movie was never paused";
    } else {
        // The square ends its trip at the right-hand side.
        ASSERT_TRUE(h->waitFor([&] {
            const QImage img = h->grab();
            return contains(img.copy(310, 107, 60, 60), kRed) && !contains(img.copy(0, 0, 200, kHeight), kRed);
        }, 30000)) << "the movie never reached its last frame";
    }
    h->pump(1000);
    const QImage end = h->grab();
    h->pump(2000);
    EXPECT_EQ(differingShare(end, h->grab()), 0.0) << "the movie started again";
    EXPECT_TRUE(contains(end, kRed)) << "the last picture was cleared";
}

INSTANTIATE_TEST_SUITE_P(Movies, PlayOnceTest, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "ActionScript3" : "Rewritten"; });

TEST_F(FlashPlayerTest, LoopingSongStartsAgain)
{
    h->player().setMovie(song("loop.swf", kRed, swf::MovingShape::Square, 1.5, false));
    ASSERT_TRUE(h->waitLoaded(60000));
    // After its end the square shows up on the left again: the default is to loop.
    ASSERT_TRUE(h->waitFor([&] { return contains(h->grab().copy(310, 107, 60, 60), kRed); }, 30000));
    EXPECT_TRUE(h->waitFor([&] { return contains(h->grab().copy(0, 0, 150, kHeight), kRed); }, 10000));
}

// Run by with_private_pulse.sh, which names the monitor of its own silent sound card.
TEST_F(FlashPlayerTest, SoundReachesTheAudioOutput)
{
    const QString monitor = qEnvironmentVariable("FLASH_TEST_MONITOR");
    if (monitor.isEmpty())
        GTEST_SKIP() << "no private sound server";
    ToneListener listener(monitor);
    ASSERT_TRUE(listener.started());
    h->player().setMovie(song("tone.swf", kRed, swf::MovingShape::Circle, 8));
    h->player().setLoop(false);
    ASSERT_TRUE(h->waitLoaded(60000));
    const bool heard = listener.waitHeard(20000);
    EXPECT_TRUE(heard) << "the song's tone never reached the sound card; level " << listener.level();
}

TEST_F(FlashPlayerTest, NewSongReplacesThePlayingOneWithoutOverlap)
{
    h->player().setMovie(song("first.swf", kRed, swf::MovingShape::Circle, 8));
    h->player().setLoop(false);
    ASSERT_TRUE(h->waitLoaded(60000));
    ASSERT_TRUE(h->waitFor([&] { return contains(h->grab(), kRed); }, 20000));

    h->player().setMovie(song("second.swf", kBlue, swf::MovingShape::Star, 8));
    h->player().setLoop(false);
    ASSERT_TRUE(h->waitFor([&] {
        const QImage img = h->grab();
        return contains(img, kBlue) && !contains(img, kRed);
    }, 30000)) << "the second song did not take the area over";
    const QVariantMap s = h->status();
    EXPECT_EQ(s.value("players").toInt(), 1) << "two Ruffle instances at once";
    EXPECT_TRUE(s.value("playing").toBool());
}

// Movies that cannot play leave the area empty, also when they replace one that played.
TEST_F(FlashPlayerTest, MissingOrBrokenMovieLeavesAnEmptyArea)
{
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"no movie", ""},
        {"missing file", dir.filePath("none.swf")},
        {"not a movie", writeFile(dir, "text.swf", "hello, this is no flash movie")},
        {"truncated", writeFile(dir, "cut.swf", swf::writeSong(movingSong(kRed, swf::MovingShape::Heart, 2, false)).left(40))},
        {"folder", dir.path()},
    };
    const QString good = song("good.swf", kRed, swf::MovingShape::Heart, 10, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        h->player().setMovie(good);
        ASSERT_TRUE(h->waitLoaded(60000));
        h->player().setMovie(c.path);
        ASSERT_TRUE(h->waitFor([&] { return !h->status().value("hasPlayer").toBool(); }, 10000));
        ASSERT_TRUE(h->waitFor([&] { return isUniform(h->grab()); }, 10000)) << "something is drawn";
    }
}

TEST_F(FlashPlayerTest, LaterVisitPlaysAgain)
{
    h->player().setMovie(song("a.swf", kRed, swf::MovingShape::Circle, 4, false));
    ASSERT_TRUE(h->waitLoaded(60000));
    h->resetPlayer();
    h->player().setMovie(song("b.swf", kBlue, swf::MovingShape::Circle, 4, false));
    ASSERT_TRUE(h->waitLoaded(60000));
    EXPECT_TRUE(h->waitFor([&] { return contains(h->grab(), kBlue); }, 20000));
}

} // namespace

int main(int argc, char** argv)
{
    course::prepareFlashBeforeApplication();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
