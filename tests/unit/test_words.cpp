// SPDX-License-Identifier: GPL-3.0-or-later
// The words lesson: pairs from Data\Words.Ved, paging without wrap-around, the sound of
// each word, the highlight, and data files without pairs.
#include "LessonTestHelpers.h"

#include "lessons/Frm_word.h"
#include "shell/stage/HoverHighlight.h"
#include "shell/content/IniFile.h"

#include <QFile>

namespace course {
namespace {

// Fixture that gives every test a small data tree and a Words.Ved holding three pairs, the last of
// which has no W2 entry.
class WordsTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        useMiniTree();
        // Three pairs are declared; Word3 lacks W2 so the tests can check that a missing second
        // word shows as an empty caption.
        writeIni("Data/Words.Ved", "[intialization]\nTotalWords=3\n"
                                   "[Word1]\nW1=big\nW2=small\n[Word2]\nW1=hot\nW2=cold\n[Word3]\nW1=up\n");
    }
    // Shows a fresh Frm_word and lets it settle before handing it back.
    Frm_word& open() { return showSettled(screen<Frm_word>()); }
    // Reads the captions of MyWord index 0 and then index 1 as one list, so a whole pair can be
    // compared at once.
    static QStringList pair(Frm_word& s) { return {s.w("MyWord", 0).caption(), s.w("MyWord", 1).caption()}; }
};

TEST_F(WordsTest, LoadFillsTheListShowsTheFirstPairAndSpeaksTheIntroduction)
{
    Frm_word& s = screen<Frm_word>();
    ShowScreen(s);
    // Showing the screen starts exactly one sound, the introduction, before any pair is touched.
    EXPECT_EQ(started(), QStringList{"001.wav"});
    EXPECT_EQ(SoundLog::peek().back().path, DataRoot + "Data\\SOUND\\Word\\001.wav");
    const Widget& list = s.w("List1");
    EXPECT_FALSE(list.visible);
    // The hidden list holds one entry per declared pair, named after its section, and starts on
    // the first one.
    EXPECT_EQ(list.items, (QStringList{"Word1", "Word2", "Word3"}));
    EXPECT_EQ(list.listIndex, 0);
    EXPECT_EQ(pair(s), (QStringList{"big", "small"}));
    // Both word labels are expected in 50-point bold white.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(s.w("MyWord", i).font.size, 50);
        EXPECT_TRUE(s.w("MyWord", i).font.bold);
        EXPECT_EQ(s.w("MyWord", i).foreColor, QColor(255, 255, 255));
    }
    EXPECT_EQ(RecorderState, 1);
}

TEST_F(WordsTest, PagingStopsAtBothEndsAndSpeaksThePairOnShow)
{
    Frm_word& s = open();
    const struct {
        const char* button;
        int index;
        QStringList words;
    } steps[] = {
        {"ButPrev", 0, {"big", "small"}}, // already at the first pair
        {"ButNext", 1, {"hot", "cold"}},
        {"ButNext", 2, {"up", ""}}, // a missing W2 shows empty
        {"ButNext", 2, {"up", ""}}, // already at the last pair
        {"ButPrev", 1, {"hot", "cold"}},
    };
    // Each step clears the sound log first, so the checks below see only what that step and its
    // clicks started.
    for (const auto& step : steps) {
        SoundLog::clear();
        press(s, step.button);
        EXPECT_TRUE(started().isEmpty()) << "stepping is silent";
        EXPECT_EQ(s.w("List1").listIndex, step.index) << step.button;
        EXPECT_EQ(pair(s), step.words) << step.button;
        // Clicking each word, with a second of simulated time after each, must play "<index>.wav"
        // then "-<index>.wav", where index is the zero-based list position: the second pair gives
        // 1.wav and -1.wav, and the last pair still plays -2.wav for its empty second word.
        click(s, "MyWord", 0);
        advance(1000);
        click(s, "MyWord", 1);
        advance(1000);
        EXPECT_EQ(started(), (QStringList{QStringLiteral("%1.wav").arg(step.index), QStringLiteral("-%1.wav").arg(step.index)}));
    }
}

TEST_F(WordsTest, EveryVisitStartsAtTheFirstPair)
{
    Frm_word& s = open();
    press(s, "ButNext");
    press(s, "ButNext");
    press(s, "ButExit");
    EXPECT_EQ(displayed(), "Frm_Main");
    // Leaving through ButExit plays the return sound, whose file name is spelled as it stands.
    EXPECT_EQ(started(), QStringList{"retuern.wav"});
    ShowScreen(s);
    // Showing the screen again must not append to the list filled on the first visit: it still has
    // three entries and is back on the first pair.
    EXPECT_EQ(s.w("List1").items.size(), 3);
    EXPECT_EQ(s.w("List1").listIndex, 0);
    EXPECT_EQ(pair(s), (QStringList{"big", "small"}));
}

TEST_F(WordsTest, HoverLeavesBothWordsWhite)
{
    Frm_word& s = open();
    {
        EventScope scope;
        // Hovering the first word keeps its highlight white while hovering the second turns it
        // yellow; a move over the background then puts both back to white.
        s.w("MyWord", 0).onMouseMove(0, 0, 0, 5, 5);
        s.w("MyWord", 1).onMouseMove(1, 0, 0, 5, 5);
        EXPECT_EQ(s.w("MyWord", 0).highlightColor, QColor(255, 255, 255));
        EXPECT_EQ(s.w("MyWord", 1).highlightColor, kHighlightYellow);
        s.onBackgroundMouseMove(0, 0, 10, 10);
    }
    EXPECT_EQ(s.w("MyWord", 0).highlightColor, QColor(255, 255, 255));
    EXPECT_EQ(s.w("MyWord", 1).highlightColor, QColor(255, 255, 255));
}

TEST_F(WordsTest, TotalWordsIsReadAsANumber)
{
    // The expected sizes show how TotalWords is read: blanks around the number are ignored, digits
    // stop at the first other character ("2x" gives 2), text and negatives give no pairs, halves
    // round to the even neighbour so 1.5 and 2.5 both give 2, and " 3 " gives three entries
    // although only two sections exist.
    const struct {
        QString total;
        int pairs;
    } cases[] = {{"0", 0}, {"", 0}, {"abc", 0}, {"-2", 0}, {"2.5", 2}, {"1.5", 2}, {" 3 ", 3}, {"2x", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total.toStdString());
        // The section name is capitalised here, unlike in SetUp, and the counts are still expected
        // to apply.
        writeIni("Data/Words.Ved", "[Intialization]\nTotalWords=" + c.total + "\n[Word1]\nW1=a\nW2=b\n[Word2]\nW1=c\nW2=d\n");
        clearIniCache();
        Frm_word& s = open();
        EXPECT_EQ(s.w("List1").items.size(), c.pairs);
        // An empty list reports index -1 rather than 0.
        EXPECT_EQ(s.w("List1").listIndex, c.pairs > 0 ? 0 : -1);
        UnloadScreen(s);
    }
}

TEST_F(WordsTest, WithoutPairsTheWordsStayEmptyAndNothingActs)
{
    // Three ways to have no pairs: no file at all, a zero count with a Word1 section present (the
    // count wins over the section), and a negative count.
    const char* files[] = {nullptr, "[intialization]\nTotalWords=0\n[Word1]\nW1=a\nW2=b\n", "[intialization]\nTotalWords=-4\n"};
    for (const char* ved : files) {
        SCOPED_TRACE(ved ? ved : "missing file");
        // Removes the file SetUp wrote so the first case really has none; the other cases write
        // their own afterwards.
        QFile::remove(root() + "/Data/Words.Ved");
        if (ved)
            writeIni("Data/Words.Ved", QString::fromUtf8(ved));
        clearIniCache();
        Frm_word& s = open();
        // Paging both ways and clicking both empty words must neither move the index off -1 nor
        // start any sound.
        for (const char* button : {"ButNext", "ButPrev", "ButNext"})
            press(s, button);
        click(s, "MyWord", 0);
        click(s, "MyWord", 1);
        EXPECT_EQ(pair(s), (QStringList{"", ""}));
        EXPECT_EQ(s.w("List1").listIndex, -1);
        EXPECT_TRUE(started().isEmpty());
        UnloadScreen(s);
    }
}

TEST_F(WordsTest, TestButtonOpensTheOppositesTest)
{
    writeBank("TestWord", {{"big", "small", "red", "tall"}});
    Frm_word& s = open();
    press(s, "ButTest");
    EXPECT_EQ(displayed(), "Frm_TestWord");
    // Leaving for the test unloads this screen, and unlike ButExit it does not play the return
    // sound.
    EXPECT_FALSE(s.isLoaded());
    EXPECT_FALSE(started().contains("retuern.wav"));
}

} // namespace
} // namespace course
