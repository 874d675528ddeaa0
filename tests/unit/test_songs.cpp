// SPDX-License-Identifier: GPL-3.0-or-later
// The songs screen against a fake Flash player: paging, bounds, titles and movie paths.
#include "lessons/Frm_Set.h"
#include "platform/FlashPlayer.h"
#include "platform/Platform.h"
#include "shell/frames/MainMenu.h"
#include "shell/screens/Navigator.h"
#include "support/TestPlatform.h"

namespace course {
namespace {

// FlashLog records each call any fake player receives, in order. The fixture owns it, so it
// outlives every player and tests can count destructions after a screen unloads.
struct FlashLog {
    QStringList movies;
    std::vector<bool> loops;
    std::vector<QColor> curtains;
    int destroyed = 0;
};

// FakeFlash only appends to the shared log. It keeps a reference, so the log must outlive every
// player it makes.
class FakeFlash : public FlashPlayer {
public:
    explicit FakeFlash(FlashLog& log) : log_(log) {}
    ~FakeFlash() override { ++log_.destroyed; }
    void setMovie(const QString& path) override { log_.movies << path; }
    void setLoop(bool loop) override { log_.loops.push_back(loop); }
    void setCurtain(const QColor& color) override { log_.curtains.push_back(color); }

private:
    FlashLog& log_;
};

class SongsTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        // Every player the screen asks the platform for is a new FakeFlash writing into the same
        // log, so movies from repeated opens pile up in one list.
        platform().makeFlashPlayer = [this] { return std::make_unique<FakeFlash>(log); };
    }

    // Writes a count of `total` songs but entries and movie files for only the first `listed`. For
    // example, writeIndex(2, 1) counts two songs while only Word1 and song1.swf exist.
    void writeIndex(int total, int listed)
    {
        QString ini = QStringLiteral("[intialization]\nTotalWords=%1\n").arg(total);
        for (int n = 1; n <= listed; ++n) {
            ini += QStringLiteral("[Word%1]\nWord=أغنية %1\nSwfName=song%1\n").arg(n);
            // Each listed song gets a small movie file so its path exists on disk.
            writeFile(QStringLiteral("Data/Set/song%1.swf").arg(n), "FWS");
        }
        writeIni(QStringLiteral("Data/Set/Index.Ved"), ini);
    }

    Frm_Set& open()
    {
        // Shows the screen and returns that same instance, so tests read its fields after loading.
        ShowScreen(screen<Frm_Set>());
        return screen<Frm_Set>();
    }

    QString title() { return screen<Frm_Set>().w(QStringLiteral("labelword")).caption(); }

    FlashLog log;
};

TEST_F(SongsTest, OpensOnTheFirstSongPlayingOnce)
{
    writeIndex(3, 3);
    Frm_Set& s = open();
    EXPECT_EQ(s.ItemCount, 3);
    EXPECT_EQ(s.CurrentItem, 1);
    EXPECT_EQ(title(), QStringLiteral("أغنية 1"));
    // Loading requests exactly one movie, with looping off.
    ASSERT_EQ(log.movies.size(), 1);
    EXPECT_EQ(log.movies[0], root() + QStringLiteral("/Data/Set/song1.swf"));
    EXPECT_EQ(log.loops, std::vector<bool>{false});
}

TEST_F(SongsTest, TheMovieAreaWaitsInTheSkinsColourOnlyWhenTheSkinGivesOne)
{
    writeIndex(1, 1);
    open();
    EXPECT_TRUE(log.curtains.empty()) << "no skin, no colour: the player keeps its own";
    // Unloading first makes the next open load again and read the skin file written below.
    UnloadScreen(screen<Frm_Set>());

    writeFile(QStringLiteral("Skn/Set.skn"), "[Skin]\nColor=#b15573\n");
    open();
    EXPECT_EQ(log.curtains, std::vector<QColor>{QColor(0xb1, 0x55, 0x73)});
}

TEST_F(SongsTest, StepsStopAtBothEndsWithoutWrapping)
{
    writeIndex(3, 3);
    Frm_Set& s = open();
    press(s, QStringLiteral("ButPrev"));
    EXPECT_EQ(s.CurrentItem, 1);
    // Pressing back at song 1 requests no new movie.
    EXPECT_EQ(log.movies.size(), 1) << "the song playing goes on";
    for (int i = 0; i < 5; ++i)
        press(s, QStringLiteral("ButNext"));
    EXPECT_EQ(s.CurrentItem, 3);
    EXPECT_EQ(title(), QStringLiteral("أغنية 3"));
    // From song 1, two of the five presses reach song 3 and the other three load nothing, so 1 + 2
    // = 3 movies in all.
    EXPECT_EQ(log.movies.size(), 3);
    EXPECT_TRUE(log.movies.last().endsWith(QStringLiteral("song3.swf")));
    press(s, QStringLiteral("ButPrev"));
    EXPECT_EQ(s.CurrentItem, 2);
    press(s, QStringLiteral("butnext")); // names are exact
    EXPECT_EQ(s.CurrentItem, 2);
}

TEST_F(SongsTest, EmptyOrMissingIndexLeavesBothButtonsInert)
{
    // Zero, a non-number and an empty value each leave a count of 0.
    for (const QString& total : {QStringLiteral("0"), QStringLiteral("abc"), QString()}) {
        writeIni(QStringLiteral("Data/Set/Index.Ved"), QStringLiteral("[intialization]\nTotalWords=%1\n").arg(total));
        Frm_Set& s = open();
        EXPECT_EQ(s.ItemCount, 0);
        press(s, QStringLiteral("ButNext"));
        press(s, QStringLiteral("ButPrev"));
        EXPECT_EQ(s.CurrentItem, 1) << qPrintable(total);
        EXPECT_EQ(title(), QString());
        // The one movie request names no song: the player shows an empty area.
        ASSERT_FALSE(log.movies.isEmpty());
        EXPECT_EQ(log.movies.last(), QString());
        // Unloading between rounds makes each open read the index again.
        UnloadScreen(s);
    }
}

TEST_F(SongsTest, MissingMovieAndTitleStillStep)
{
    writeIndex(2, 1); // the second song is listed in the count only
    Frm_Set& s = open();
    press(s, QStringLiteral("ButNext"));
    EXPECT_EQ(s.CurrentItem, 2);
    EXPECT_EQ(title(), QString());
    // A song that is counted but not listed gives an empty movie path and title, yet the step
    // still happens.
    EXPECT_EQ(log.movies.last(), QString());
}

TEST_F(SongsTest, ExitReturnsToTheMenuAndEndsTheSong)
{
    useMiniTree();
    writeIndex(2, 2);
    Frm_Set& s = open();
    press(s, QStringLiteral("ButExit"));
    EXPECT_FALSE(s.isLoaded());
    EXPECT_TRUE(screen<Frm_Main>().isShown());
    EXPECT_EQ(log.destroyed, 1) << "unloading the screen takes the player with it";
    // Coming back starts again at song 1 with a new player.
    open();
    // The new screen starts again at song 1 rather than keeping the song from before exit.
    EXPECT_EQ(screen<Frm_Set>().CurrentItem, 1);
    EXPECT_EQ(log.movies.last(), root() + QStringLiteral("/Data/Set/song1.swf"));
}

} // namespace
} // namespace course
