// SPDX-License-Identifier: GPL-3.0-or-later
// The games chooser: its four pictures, the highlight under the pointer, the hand-over to a
// game (game loaded first, chooser unloaded second), and the way back to the menu.
#include "LessonTestHelpers.h"

#include "games/frm_choisegamesgeneral.h"
#include "shell/sound/SoundEffects.h"

namespace course {
namespace {

class ChooserTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // The game's prompt later shows up in the request log as "started 000.wav @0" once a
        // picture is clicked.
        useQuizTree("Data/Sound/games/000.wav");
        // One question with three answers gives Frm_GTest3Pic something to ask, so it stays on
        // display after a click. AGameWithNothingToAsk... overwrites this file with
        // TotalQuestion=0.
        writeIni("Data/Games/GTest3Pic/Games.ini", "[Intialization]\nTotalQuestion=1\n[Q1]\nA1=cat\nA2=dog\nA3=bird\n");
    }
    frm_choisegamesgeneral& open()
    {
        // OnlyThePictureUnderThePointer... keeps using its first reference after a second open(),
        // so it relies on this handing back the same chooser object each time.
        frm_choisegamesgeneral& s = screen<frm_choisegamesgeneral>();
        ShowScreen(s);
        return s;
    }
    // A negative picture index means the background: the move goes to the screen's background
    // handler instead of a picture widget. The EventScope lives until return, the early return
    // included.
    static void moveOver(Screen& s, int picture)
    {
        EventScope scope;
        if (picture < 0) {
            s.onBackgroundMouseMove(0, 0, 100, 100);
            return;
        }
        Widget& w = s.w("FXImage1", picture);
        w.onMouseMove(picture, 0, 0, 10, 10);
    }
    // Reads the four FXImage1 highlights in index order. For example, {0, 0, 3, 0} means only
    // picture 2 is lit.
    static QList<int> highlights(Screen& s)
    {
        QList<int> out;
        for (int i = 0; i < 4; ++i)
            out << s.w("FXImage1", i).highlight;
        return out;
    }
};

TEST_F(ChooserTest, FourPicturesInTheirGridEachOpeningItsGame)
{
    frm_choisegamesgeneral& s = open();
    EXPECT_EQ(s.skin().file.section('\\', -1), "Chiose.skn");
    const struct {
        QPoint topLeft;
        const char* game;
    } pictures[] = {{{6525, 2153}, "Frm_GTest3Pic"}, {{6525, 4748}, "Frm_GTest3Word"},
                    {{2805, 2153}, "Frm_GTest3Word3pic"}, {{2805, 4748}, "Frm_GTestHega"}};
    for (int i = 0; i < 4; ++i) {
        // All four pictures share the size 2670 x 2100. Indices 0 and 1 share x 6525, and 2 and 3
        // share x 2805. Indices 0 and 2 share y 2153, and 1 and 3 share y 4748.
        EXPECT_EQ(s.w("FXImage1", i).geometry, QRect(pictures[i].topLeft, QSize(2670, 2100))) << i;
        ASSERT_TRUE(s.w("FXImage1", i).picture()) << i;
        EXPECT_EQ(frm_choisegamesgeneral::gameOf(i), pictures[i].game);
        EXPECT_TRUE(Navigator::hasFactory(pictures[i].game)) << pictures[i].game;
    }
    // Indices outside 0..3 map to an empty game name rather than to a neighbouring picture.
    EXPECT_EQ(frm_choisegamesgeneral::gameOf(-1), "");
    EXPECT_EQ(frm_choisegamesgeneral::gameOf(4), "");
    EXPECT_TRUE(SoundLog::peek().empty()); // the chooser plays nothing when it opens
}

TEST_F(ChooserTest, OnlyThePictureUnderThePointerIsHighlighted)
{
    frm_choisegamesgeneral& s = open();
    EXPECT_EQ(highlights(s), (QList<int>{0, 0, 0, 0}));
    const struct {
        int over; // -1: the background
        QList<int> expected;
    } moves[] = {{2, {0, 0, 3, 0}}, {0, {3, 0, 0, 0}}, {3, {0, 0, 0, 3}}, {-1, {0, 0, 0, 0}}, {1, {0, 3, 0, 0}}};
    for (const auto& m : moves) {
        moveOver(s, m.over);
        EXPECT_EQ(highlights(s), m.expected) << m.over;
    }
    // A fresh visit starts plain.
    press(s, "ButExit");
    // The exit unloaded the chooser, so this reopen shows whether the old highlight carried over.
    open();
    EXPECT_EQ(highlights(s), (QList<int>{0, 0, 0, 0}));
}

TEST_F(ChooserTest, AClickLoadsTheGameFirstAndClosesTheChooserSecond)
{
    frm_choisegamesgeneral& s = open();
    QStringList order;
    // Runs on each display change and records the shown screen and the loaded state of game and
    // chooser at that instant. The first entry proves the game was shown while the chooser was
    // still loaded.
    Navigator::instance().onDisplayChanged = [&] {
        Screen* game = Navigator::instance().existing("Frm_GTest3Pic");
        order << QStringLiteral("%1 game:%2 chooser:%3")
                     .arg(displayed())
                     .arg(game && game->isLoaded() ? "loaded" : "-")
                     .arg(s.isLoaded() ? "loaded" : "-");
    };
    click(s, "FXImage1", 0);
    // Cleared so the callback, which captures the local order and s by reference, cannot run after
    // this test ends.
    Navigator::instance().onDisplayChanged = nullptr;
    EXPECT_EQ(order, (QStringList{"Frm_GTest3Pic game:loaded chooser:loaded", "Frm_GTest3Pic game:loaded chooser:-"}));
    EXPECT_EQ(requests(), QStringList{"started 000.wav @0"}); // the game's prompt, no chooser sound
}

TEST_F(ChooserTest, AGameWithNothingToAskLeavesTheChooserOnDisplayAtOnce)
{
    writeIni("Data/Games/GTest3Pic/Games.ini", "[Intialization]\nTotalQuestion=0\n");
    frm_choisegamesgeneral& s = open();
    click(s, "FXImage1", 0);
    // Back before the click has returned to the event loop, so the empty game is never painted.
    EXPECT_EQ(displayed(), "frm_choisegamesgeneral");
    // The game screen object still exists after its visit, but it is no longer loaded.
    EXPECT_FALSE(Navigator::instance().existing("Frm_GTest3Pic")->isLoaded());
    EXPECT_TRUE(started().isEmpty());
}

TEST_F(ChooserTest, ExitWaitsForTheSoundThatPlaysThenShowsTheMenu)
{
    // The long sound gives the exit something to wait for. Its end shows up as the 2000 in the
    // final request.
    writeWav("Data/Sound/games/long.wav", 2000);
    frm_choisegamesgeneral& s = open();
    {
        EventScope scope;
        PlayAfterCurrent(DataRoot + "Data\\Sound\\games\\long.wav");
    }
    // Exit is pressed 100 into the sound. The check at 1000 shows the chooser still on display
    // while long.wav plays.
    at(100, [&] { press(s, "ButExit"); });
    at(1000, [&] { EXPECT_EQ(displayed(), "frm_choisegamesgeneral"); });
    advance(3000);
    EXPECT_EQ(displayed(), "Frm_Main");
    EXPECT_FALSE(s.isLoaded());
    // The return sound starts at 2000, when long.wav ends, which shows the exit queued behind the
    // sound instead of cutting it off.
    EXPECT_EQ(requests().last(), "started retuern.wav @2000");
}

TEST_F(ChooserTest, EveryGeneralGameComesBackToTheChooser)
{
    // Gives the other three games the same one-question bank, so each stays loaded when opened.
    for (const char* bank : {"GTest3word", "GTest3Word3pic", "GTestHega"})
        writeIni(QStringLiteral("Data/Games/%1/Games.ini").arg(bank), "[Intialization]\nTotalQuestion=1\n[Q1]\nA1=cat\nA2=dog\nA3=bird\n");
    for (const char* game : {"Frm_GTest3Pic", "Frm_GTest3Word", "Frm_GTest3Word3pic", "Frm_GTestHega"}) {
        SCOPED_TRACE(game);
        ShowScreenNamed(game);
        Screen& s = *Navigator::instance().existing(game);
        ASSERT_TRUE(s.isLoaded());
        press(s, "ButExit");
        EXPECT_EQ(displayed(), "frm_choisegamesgeneral");
        // Unloading the chooser makes every iteration start from the same state.
        UnloadScreen(screen<frm_choisegamesgeneral>());
    }
}

} // namespace
} // namespace course
