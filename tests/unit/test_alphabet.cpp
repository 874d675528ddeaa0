// SPDX-License-Identifier: GPL-3.0-or-later
// The alphabet lesson: letters, words and pictures, word clicks, the slideshow, the
// recorder and the ways out.
#include "LessonTestHelpers.h"

#include "lessons/Frm_Hega.h"
#include "shell/stage/HoverHighlight.h"
#include "shell/content/IniFile.h"

#include <QFile>

namespace course {
namespace {

// A full letter file of 28 sections Ch1 to Ch28, each with a letter character and words w<n>a,
// w<n>b, w<n>c, plus for each letter a 500 ms sound n.wav and, for k = 1 to 3, a 500 ms word sound
// n-k.wav and a picture n-k.gif.
class AlphabetTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        useMiniTree();
        QString ved;
        for (int n = 1; n <= 28; ++n) {
            // Adding n to the base gives each letter its own character, so captions from different
            // sections never match.
            ved += QStringLiteral("[Ch%1]\nCh=%2\nWord1=w%1a\nWord2=w%1b\nWord3=w%1c\n").arg(n).arg(QChar(0x0627 + n));
            writeWav(QStringLiteral("Data/SOUND/Hega/%1.wav").arg(n), 500);
            for (int k = 1; k <= 3; ++k) {
                writeWav(QStringLiteral("Data/SOUND/Hega/%1-%2.wav").arg(n).arg(k), 500);
                writePicture(QStringLiteral("Data/SOUND/Hega/%1-%2.gif").arg(n).arg(k));
            }
        }
        // The .Ved file goes through writeIni, so each character passes the code page table it
        // uses.
        writeIni(QStringLiteral("Data/Hega.Ved"), ved);
    }
    // Shows the screen, lets 3000 ms pass and clears the log, so started() lists only what the
    // test itself causes.
    Frm_Hega& open() { return showSettled(screen<Frm_Hega>()); }
    QStringList captions(Frm_Hega& s)
    {
        // Order: the letter, then words 0, 1 and 2; pictures() lists the three picture widgets the
        // same way.
        return {s.w("MyLabel", 0).caption(), s.w("MyWord", 0).caption(), s.w("MyWord", 1).caption(), s.w("MyWord", 2).caption()};
    }
    QStringList pictures(Frm_Hega& s)
    {
        return {pictureFile(s.w("AniGIF1", 0)), pictureFile(s.w("AniGIF1", 1)), pictureFile(s.w("AniGIF1", 2))};
    }
};

TEST_F(AlphabetTest, LoadStylesTheLabelsAndSpeaksTheIntroduction)
{
    Frm_Hega& s = screen<Frm_Hega>();
    // ShowScreen without showSettled keeps the opening narration 001.wav in the log.
    ShowScreen(s);
    EXPECT_EQ(s.skin().file.section('\\', -1), "Hega.skn");
    EXPECT_EQ(started(), QStringList{"001.wav"});
    const Widget& letter = s.w("MyLabel", 0);
    EXPECT_EQ(letter.font.face, "Simplified Arabic");
    EXPECT_EQ(letter.font.size, 55);
    EXPECT_TRUE(letter.font.bold);
    EXPECT_EQ(letter.foreColor, QColor(255, 255, 0));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.w("MyWord", i).font.size, 20);
        EXPECT_EQ(s.w("MyWord", i).foreColor, QColor(255, 192, 255));
        EXPECT_TRUE(s.w("MyWord", i).caption().isEmpty());
    }
    EXPECT_FALSE(s.w("AniGIF6").isAnimating());
    EXPECT_FALSE(s.w("picmic").visible);
    EXPECT_EQ(RecorderState, 1);
}

TEST_F(AlphabetTest, LetterButtonShowsTheLetterSpeaksItAndWordClicksSpeakTheWords)
{
    Frm_Hega& s = open();
    press(s, "Ch5");
    EXPECT_EQ(captions(s), (QStringList{QString(QChar(0x0627 + 5)), "w5a", "w5b", "w5c"}));
    EXPECT_EQ(pictures(s), (QStringList{"5-1.gif", "5-2.gif", "5-3.gif"}));
    EXPECT_EQ(started(), QStringList{"5.wav"});
    const struct {
        int word;
        const char* file;
    } clicks[] = {{1, "5-2.wav"}, {0, "5-1.wav"}, {2, "5-3.wav"}};
    for (const auto& c : clicks) {
        // 1000 ms lets the previous 500 ms sound end, so each click is started rather than waiting
        // behind it.
        advance(1000);
        click(s, "MyWord", c.word);
        EXPECT_EQ(started().last(), c.file);
    }
    EXPECT_EQ(s.CurrentLetter, 5);
}

TEST_F(AlphabetTest, OnlyExactLetterButtonNamesAct)
{
    Frm_Hega& s = open();
    // Lower case, a leading zero, 0 and 29 outside 1 to 28, no number, a sign, a space and an
    // upper-case prefix: none of these changes CurrentLetter or plays a sound.
    for (const char* name : {"ch5", "Ch05", "Ch0", "Ch29", "Ch", "Ch-1", "Ch 5", "CH28"}) {
        press(s, name);
        EXPECT_EQ(s.CurrentLetter, 0) << name;
    }
    EXPECT_TRUE(started().isEmpty());
    // Both ends of the range 1 to 28 act.
    press(s, "Ch28");
    EXPECT_EQ(s.CurrentLetter, 28);
    press(s, "Ch1");
    EXPECT_EQ(s.CurrentLetter, 1);
}

// Times of the requests since `from`, as "outcome file @ms after from".
QStringList since(qint64 from)
{
    QStringList out;
    for (const SoundRequest& r : SoundLog::peek())
        if (r.operation == QLatin1String("PlayAfterCurrent"))
            out << QStringLiteral("%1 %2 @%3").arg(r.outcome, r.path.section('\\', -1)).arg(r.atMs - from);
    return out;
}

TEST_F(AlphabetTest, SlideshowSpeaksEachLetterThenItsWordsOnAFifteenSecondBeat)
{
    Frm_Hega& s = open();
    const qint64 t0 = clock.nowMs();
    click(s, "AniGIF6");
    EXPECT_TRUE(s.w("AniGIF6").isAnimating());
    EXPECT_TRUE(s.SlideshowOn);
    // By the expected list, letter 1 speaks 2000 ms after the click, its words 1000, 5000 and 9000
    // ms after the letter, and letter 2 follows 15000 ms after letter 1; 18000 ms reaches letter
    // 2's first word but not its second.
    advance(2000 + 15000 + 1000);
    EXPECT_EQ(since(t0), (QStringList{"started 1.wav @2000", "started 1-1.wav @3000", "started 1-2.wav @7000",
                                      "started 1-3.wav @11000", "started 2.wav @17000", "started 2-1.wav @18000"}));
    EXPECT_EQ(captions(s).mid(1), (QStringList{"w2a", "w2b", "w2c"}));
    EXPECT_EQ(pictures(s), (QStringList{"2-1.gif", "2-2.gif", "2-3.gif"}));
    EXPECT_EQ(s.WordStep, 0);
    EXPECT_TRUE(s.w("Timer3").isEnabled());
    EXPECT_FALSE(s.w("Timer2").isEnabled());
}

TEST_F(AlphabetTest, LetterTwentyEightIsFollowedByLetterOne)
{
    Frm_Hega& s = open();
    click(s, "AniGIF6");
    // With SlideshowLetter at 27 the first tick shows letter 28 and wraps the counter to 0, so the
    // tick 15000 ms later shows letter 1.
    s.SlideshowLetter = 27;
    advance(2000);
    EXPECT_EQ(s.CurrentLetter, 28);
    EXPECT_EQ(s.SlideshowLetter, 0);
    advance(15000);
    EXPECT_EQ(s.CurrentLetter, 1);
    EXPECT_EQ(started(), (QStringList{"28.wav", "28-1.wav", "28-2.wav", "28-3.wav", "1.wav"}));
}

TEST_F(AlphabetTest, StoppingKeepsTheLetterAndStartingAgainBeginsAtLetterOne)
{
    const struct {
        const char* when;
        qint64 runMs; // how long the slideshow ran before the stop
        qint16 letterOnShow;
    } cases[] = {{"among the words of letter 1", 2000 + 5500, 1}, {"between letters 3 and 4", 2000 + 2 * 15000 + 14000, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        Frm_Hega& s = open();
        click(s, "AniGIF6");
        advance(c.runMs);
        click(s, "AniGIF6");
        EXPECT_FALSE(s.w("AniGIF6").isAnimating());
        EXPECT_FALSE(s.SlideshowOn);
        EXPECT_FALSE(s.w("Timer2").isEnabled());
        EXPECT_FALSE(s.w("Timer3").isEnabled());
        EXPECT_EQ(s.WordStep, -1);
        EXPECT_EQ(s.CurrentLetter, c.letterOnShow); // the letter on show stays
        // 60000 ms passes before the log is cleared, so the next check sees only the restarted
        // slideshow.
        advance(60000);
        SoundLog::clear();
        const qint64 t0 = clock.nowMs();
        click(s, "AniGIF6");
        advance(2000);
        // A restart waits the same 2000 ms and begins at letter 1, not after the letter that
        // stayed on show.
        EXPECT_EQ(since(t0), QStringList{"started 1.wav @2000"});
        // Unloaded so the next round's open() shows the screen afresh.
        UnloadScreen(s);
    }
}

TEST_F(AlphabetTest, LetterButtonsAndWordClicksDoNothingWhileTheSlideshowRuns)
{
    Frm_Hega& s = open();
    click(s, "AniGIF6");
    // Letter 1 started at 2000 ms; its first word is due at 3000.
    advance(2500); // letter 1 on show, its words to come
    SoundLog::clear();
    press(s, "Ch9");
    click(s, "MyWord", 2);
    EXPECT_EQ(s.CurrentLetter, 1);
    EXPECT_EQ(captions(s)[1], "w1a");
    EXPECT_TRUE(started().isEmpty());
    click(s, "AniGIF6"); // stopped: both work again
    press(s, "Ch9");
    // 1000 ms lets the 500 ms 9.wav end before the word click.
    advance(1000);
    click(s, "MyWord", 2);
    EXPECT_EQ(started(), (QStringList{"9.wav", "9-3.wav"}));
}

TEST_F(AlphabetTest, ThreeWordClicksDuringTheLetterNarrationGiveTheFirstAfterItAndDropTheOthers)
{
    // A 3000 ms letter sound leaves time for clicks while it plays.
    writeWav("Data/SOUND/Hega/5.wav", 3000);
    Frm_Hega& s = open();
    const qint64 t0 = clock.nowMs();
    press(s, "Ch5");
    // As the expected list shows, the first click waits and starts when 5.wav ends at 3000, and
    // the two later ones are dropped at once.
    at(t0 + 100, [&] { click(s, "MyWord", 0); });
    at(t0 + 200, [&] { click(s, "MyWord", 1); });
    at(t0 + 300, [&] { click(s, "MyWord", 2); });
    advance(5000);
    EXPECT_EQ(since(t0), (QStringList{"started 5.wav @0", "dropped 5-2.wav @200", "dropped 5-3.wav @300", "started 5-1.wav @3000"}));
}

TEST_F(AlphabetTest, APictureThatCannotBeLoadedLeavesThePreviousOne)
{
    // Three failures at once: a missing 7-2.gif, a 7-3.gif that is not a picture, and a missing
    // 1-1.gif.
    QFile::remove(root() + "/Data/SOUND/Hega/7-2.gif");
    writeFile("Data/SOUND/Hega/7-3.gif", "not a picture");
    QFile::remove(root() + "/Data/SOUND/Hega/1-1.gif");
    Frm_Hega& s = open();
    press(s, "Ch1");
    EXPECT_EQ(pictures(s), (QStringList{"", "1-2.gif", "1-3.gif"})); // the empty design image stays
    press(s, "Ch6");
    press(s, "Ch7");
    // Letter 7's two unloadable pictures leave letter 6's in place, while 7-1.gif still loads and
    // the captions still change.
    EXPECT_EQ(pictures(s), (QStringList{"7-1.gif", "6-2.gif", "6-3.gif"}));
    EXPECT_EQ(captions(s).mid(1), (QStringList{"w7a", "w7b", "w7c"}));
}

TEST_F(AlphabetTest, ALetterChosenDuringTheWaitKeepsItsOwnPictures)
{
    writeWav("Data/SOUND/Hega/5.wav", 3000);
    Frm_Hega& s = open();
    press(s, "Ch5");
    at(clock.nowMs() + 100, [&] { press(s, "Ch6"); }); // waits for 5.wav
    at(clock.nowMs() + 200, [&] { press(s, "Ch7"); }); // dropped, shows letter 7 at once
    advance(4000);
    // The Ch6 press that waited on 5.wav comes after letter 7 is on show, yet captions and
    // pictures stay letter 7's.
    EXPECT_EQ(s.CurrentLetter, 7);
    EXPECT_EQ(captions(s).mid(1), (QStringList{"w7a", "w7b", "w7c"}));
    EXPECT_EQ(pictures(s), (QStringList{"7-1.gif", "7-2.gif", "7-3.gif"}));
}

TEST_F(AlphabetTest, HoverHighlightsTheWordUnderThePointer)
{
    Frm_Hega& s = open();
    // Moves the pointer over word i as an event handler; the first argument is that word's index.
    auto over = [&](int i) {
        EventScope scope;
        s.w("MyWord", i).onMouseMove(i, 0, 0, 10, 10);
    };
    over(0);
    over(1);
    EXPECT_EQ(s.w("MyWord", 0).highlightColor, QColor(255, 128, 255));
    EXPECT_EQ(s.w("MyWord", 1).highlightColor, kHighlightYellow);
    {
        EventScope scope;
        s.onBackgroundMouseMove(0, 0, 100, 100);
    }
    EXPECT_EQ(s.w("MyWord", 0).highlightColor, QColor(255, 128, 255));
    EXPECT_EQ(s.w("MyWord", 1).highlightColor, QColor(0, 255, 0));
}

TEST_F(AlphabetTest, EveryVisitStartsAsTheFirst)
{
    Frm_Hega& s = open();
    click(s, "MyWord", 0); // no letter chosen yet: nothing to speak
    EXPECT_TRUE(started().isEmpty());
    click(s, "AniGIF6");
    advance(3000);
    // Leaving through ButExit while the slideshow runs unloads the screen; the checks after
    // showing it again prove nothing of the slideshow or the chosen letter carries over.
    press(s, "ButExit");
    EXPECT_EQ(displayed(), "Frm_Main");
    EXPECT_FALSE(s.isLoaded());
    ShowScreen(s);
    advance(3000);
    SoundLog::clear();
    EXPECT_FALSE(s.SlideshowOn);
    EXPECT_EQ(s.CurrentLetter, 0);
    EXPECT_FALSE(s.w("AniGIF6").isAnimating());
    EXPECT_FALSE(s.w("Timer2").isEnabled());
    click(s, "MyWord", 0); // no letter on show: nothing to speak
    EXPECT_TRUE(started().isEmpty());
    press(s, "Ch2");
    EXPECT_EQ(started(), QStringList{"2.wav"});
}

TEST_F(AlphabetTest, BadLetterDataShowsEmptyOrCutTextsAndNeverStops)
{
    const struct {
        const char* what;
        QString ved;
        QStringList expected;
    } cases[] = {
        {"missing file", QString(), {"", "", "", ""}},
        {"missing section", "[Ch2]\nCh=x\n", {"", "", "", ""}},
        {"missing keys", "[ch1]\nWord2=only\n", {"", "", "only", ""}},
        {"300 characters", "[Ch1]\nCh=" + QString(300, QChar(0x0628)) + "\nWord1=a b\n", {QString(299, QChar(0x0628)), "a b", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed each round; a null ved leaves the file missing.
        QFile::remove(root() + "/Data/Hega.Ved");
        if (!c.ved.isNull())
            writeIni("Data/Hega.Ved", c.ved);
        // So this round's file is read, not one cached from an earlier round.
        clearIniCache();
        Frm_Hega& s = open();
        press(s, "Ch1");
        EXPECT_EQ(captions(s), c.expected);
        // In every case 1.wav still plays: bad text never stops the letter sound.
        EXPECT_EQ(started(), QStringList{"1.wav"});
        UnloadScreen(s);
    }
}

TEST_F(AlphabetTest, TestAndExitButtons)
{
    // A bank for TestHega with one question of one answer, written before ButTest is pressed.
    writeBank("TestHega", {{"abc"}});
    Frm_Hega& s = open();
    press(s, "Ch3");
    press(s, "ButTest");
    EXPECT_EQ(displayed(), "Frm_TestHega");
    EXPECT_FALSE(s.isLoaded());
    EXPECT_FALSE(started().contains("retuern.wav")); // no sound of its own
    advance(5000);

    ShowScreen(s);
    // The lesson is shown again and the test screen unloaded by hand, so ButExit starts from the
    // lesson alone.
    UnloadScreen(*Navigator::instance().existing("Frm_TestHega"));
    advance(5000);
    SoundLog::clear();
    press(s, "ButExit");
    // Unlike ButTest, ButExit plays retuern.wav on the way to the menu.
    EXPECT_EQ(started(), QStringList{"retuern.wav"});
    EXPECT_EQ(displayed(), "Frm_Main");
    EXPECT_FALSE(s.isLoaded());
}

TEST_F(AlphabetTest, ExitWaitingForTheNarrationDoesNotLeaveTwiceWhenTheTestWasOpenedMeanwhile)
{
    writeBank("TestHega", {{"abc"}});
    writeWav("Data/SOUND/Hega/5.wav", 3000);
    Frm_Hega& s = open();
    press(s, "Ch5");
    at(clock.nowMs() + 100, [&] { press(s, "ButExit"); }); // waits for 5.wav
    at(clock.nowMs() + 200, [&] { press(s, "ButTest"); });
    // ButExit waits on the 3000 ms 5.wav; ButTest at 200 ms opens the test screen first, and when
    // the wait ends the exit must not open the menu as well.
    advance(4000);
    EXPECT_EQ(displayed(), "Frm_TestHega");
    const Screen* menu = Navigator::instance().existing("Frm_Main");
    EXPECT_TRUE(menu == nullptr || !menu->isLoaded());
}

TEST_F(AlphabetTest, RecorderRecordsBlinksAndPlaysBack)
{
    Frm_Hega& s = open();
    press(s, "ButRecord");
    press(s, "ButRecord");
    EXPECT_EQ(RecorderState, 2);
    // picmic blinks on a 500 ms beat: shown at 500, hidden at 1000.
    advance(500);
    EXPECT_TRUE(s.w("picmic").visible);
    advance(500);
    EXPECT_FALSE(s.w("picmic").visible);
    advance(500);
    // ButSound ends the blink, with Timer1 off and picmic hidden, and its request is a PlaySound
    // rather than the PlayAfterCurrent the lesson sounds use.
    press(s, "ButSound");
    EXPECT_EQ(RecorderState, 1);
    EXPECT_FALSE(s.w("picmic").visible);
    EXPECT_FALSE(s.w("Timer1").isEnabled());
    ASSERT_FALSE(SoundLog::peek().empty());
    EXPECT_EQ(SoundLog::peek().back().operation, "PlaySound");
}

} // namespace
} // namespace course
