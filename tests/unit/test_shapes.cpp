// SPDX-License-Identifier: GPL-3.0-or-later
// The shapes lesson and test: the shape-to-recording table, names shown by pointing and
// spoken by pressing, and the test's judging and counting.
#include "LessonTestHelpers.h"
#include "qt_printers.h"

#include "arithmetic/Frm_Shape.h"
#include "arithmetic/Frm_TestShape.h"
#include "shell/content/IniFile.h"
#include "shell/content/NumberText.h"
#include "shell/sound/SoundEffects.h"

#include <QFile>

namespace course {
namespace {

// The shape names in the INI form the lesson reads, one section per skin element Sh1 to Sh7 with a
// Word key. SetUp writes it once as is for the lesson and once with every value prefixed by "test
// " for the test, so a caption shows which of the two files it came from.
const QString kShapeNames = QStringLiteral("[Sh1]\nWord=circle\n[Sh2]\nWord=square\n[Sh3]\nWord=triangle\n[Sh4]\nWord=rectangle\n"
                                           "[Sh5]\nWord=oval\n[Sh6]\nWord=heart\n[Sh7]\nWord=star\n");

class ShapesTest : public LessonTest {
protected:
    // Every test starts from the same content tree: eight shape recordings, the quiz tree with its
    // prompt recording, and both names files.
    void SetUp() override
    {
        LessonTest::SetUp();
        // LoadShowsTheFirstNameBeforeThePrompt checks that this recording is the last sound the
        // test screen requests when it loads.
        useQuizTree("Data/Sound/games/391.wav");
        // The number is zero-padded to three digits, so n = 1 gives 001.wav and n = 8 gives
        // 008.wav, the names the lesson's table uses. Each is written with the same 500.
        for (int n = 1; n <= 8; ++n)
            writeWav(QStringLiteral("Data/SOUND/Shape/%1.wav").arg(n, 3, 10, QLatin1Char('0')), 500);
        writeIni("Data/Shape.Ved", kShapeNames);
        // The constant is copied first because replace works in place and kShapeNames is const.
        writeIni("Data/Games/TestShape/Shape.Ved", QString(kShapeNames).replace("Word=", "Word=test "));
    }
    // Shows the lesson and runs the clock one second, past its introduction, then empties the
    // sound log so a test sees only the sounds its own steps cause.
    Frm_Shape& openLesson()
    {
        Frm_Shape& s = screen<Frm_Shape>();
        ShowScreen(s);
        advance(1000);
        SoundLog::clear();
        return s;
    }
    void point(Screen& s, const QString& element)
    {
        // Calls the screen's enter handler directly, with fixed coordinates, instead of moving a
        // pointer over a stage.
        EventScope scope;
        s.onSkinElementEnter(element, 1500, 2000);
    }
    // The name label is element 0 of the MyWord array.
    static QString shown(Screen& s) { return s.w("MyWord", 0).caption(); }
};

TEST_F(ShapesTest, LoadStylesTheNameAndSpeaksTheIntroductionOnly)
{
    Frm_Shape& s = screen<Frm_Shape>();
    ShowScreen(s);
    // Loading plays the introduction 001.wav, given as a backslash path under DataRoot. The label
    // stays empty until a shape is pointed at.
    EXPECT_EQ(SoundLog::peek().back().path, DataRoot + "Data\\SOUND\\Shape\\001.wav");
    EXPECT_EQ(shown(s), "");
    const Widget& name = s.w("MyWord", 0);
    EXPECT_EQ(name.font.face, "Simplified Arabic");
    EXPECT_EQ(name.font.size, 75);
    EXPECT_TRUE(name.font.bold);
    EXPECT_EQ(name.foreColor, QColor(255, 255, 0));
    EXPECT_EQ(s.skin().file, DataRoot + "Skn\\Shapes.skn");
    EXPECT_EQ(RecorderState, 1);
}

TEST_F(ShapesTest, EachShapeSpeaksItsOwnRecordingAndShowsItsNameOnlyWhenPointedAt)
{
    // The recordings do not follow the element order: Sh1 speaks 004.wav because 001.wav is the
    // introduction, and Sh4 to Sh7 take 005 to 008.
    const struct {
        const char* element;
        const char* recording;
        const char* name;
    } rows[] = {
        {"Sh1", "004.wav", "circle"}, {"Sh2", "002.wav", "square"}, {"Sh3", "003.wav", "triangle"},
        {"Sh4", "005.wav", "rectangle"}, {"Sh5", "006.wav", "oval"}, {"Sh6", "007.wav", "heart"},
        {"Sh7", "008.wav", "star"},
    };
    Frm_Shape& s = openLesson();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.element);
        // shapeRecording is static and gives the path relative to the data root, without DataRoot
        // in front.
        EXPECT_EQ(Frm_Shape::shapeRecording(row.element), QStringLiteral("Data\\SOUND\\Shape\\") + row.recording);
        // Pointing shows the name silently ...
        SoundLog::clear();
        point(s, row.element);
        EXPECT_EQ(shown(s), row.name);
        EXPECT_TRUE(started().isEmpty());
        // ... pressing speaks it and leaves the label as it is.
        s.w("MyWord", 0).setCaption("unchanged");
        // The caption was set to a marker just before, so a press that rewrote the label would
        // show up below.
        press(s, row.element);
        advance(1000);
        // started() lists bare file names, so this checks for exactly one started recording.
        EXPECT_EQ(started(), QStringList{row.recording});
        EXPECT_EQ(shown(s), "unchanged");
    }
}

TEST_F(ShapesTest, OtherNamesNeitherShowNorSpeak)
{
    Frm_Shape& s = openLesson();
    point(s, "Sh2");
    // Each name differs from a real element only slightly: by case, number, padding or a blank, or
    // by being empty or the outline region. Matching must therefore be exact, and "ButTest " with
    // its trailing blank must not open the test.
    for (const char* name : {"sh1", "Sh0", "Sh8", "Sh 1", "Sh01", "ButTest ", "", "SkinFreeForm Object"}) {
        SCOPED_TRACE(name);
        point(s, name);
        press(s, name);
        advance(1000);
        // Sh2 was pointed at first, so the label holds "square". Any name that changed it would
        // show here.
        EXPECT_EQ(shown(s), "square");
        EXPECT_TRUE(started().isEmpty());
        EXPECT_EQ(displayed(), "Frm_Shape");
    }
}

TEST_F(ShapesTest, ThreeQuickPressesDuringTheIntroductionPlayOnlyTheFirst)
{
    Frm_Shape& s = screen<Frm_Shape>();
    ShowScreen(s);
    // The introduction plays from 0 to 500. The first press within it is queued and starts as
    // 004.wav at 500, while the next two are dropped the moment they arrive.
    at(100, [&] { press(s, "Sh1"); });
    at(200, [&] { press(s, "Sh2"); });
    at(300, [&] { press(s, "Sh3"); });
    advance(3000);
    EXPECT_EQ(requests(), (QStringList{"started 001.wav @0", "dropped 002.wav @200", "dropped 003.wav @300", "started 004.wav @500"}));
}

TEST_F(ShapesTest, AMissingOrIncompleteNamesFileBlanksTheLabel)
{
    // Sh2 has a section but no Word key, so it must read as empty.
    writeIni("Data/Shape.Ved", "[Sh1]\nWord=circle\n[Sh2]\nOther=x\n");
    clearIniCache();
    Frm_Shape& s = openLesson();
    point(s, "Sh1");
    EXPECT_EQ(shown(s), "circle");
    point(s, "Sh2");
    EXPECT_EQ(shown(s), "");
    // Sh1 is shown again before the file is removed, so the empty label afterwards comes from the
    // missing file and is not left over from Sh2.
    point(s, "Sh1");
    QFile::remove(root() + "/Data/Shape.Ved");
    // clearIniCache follows each change to a names file so that the next read goes to the file on
    // disk.
    clearIniCache();
    point(s, "Sh3");
    EXPECT_EQ(shown(s), "");
}

TEST_F(ShapesTest, TheLessonLeadsToTheTestAndTheTestBack)
{
    Frm_Shape& s = openLesson();
    point(s, "Sh4");
    press(s, "ButTest");
    EXPECT_EQ(displayed(), "Frm_TestShape");
    // Opening the test unloads the lesson, so coming back is a new load.
    EXPECT_FALSE(s.isLoaded());
    Frm_TestShape& t = screen<Frm_TestShape>();
    advance(2000);
    SoundLog::clear();
    press(t, "ButExit");
    advance(1000);
    EXPECT_EQ(displayed(), "Frm_Shape");
    // On the way back from the test, retuern.wav plays and then the lesson's introduction plays
    // again, as on any load.
    EXPECT_EQ(started(), (QStringList{"retuern.wav", "001.wav"}));
    EXPECT_EQ(shown(s), "") << "a fresh visit";
    press(s, "ButExit");
    advance(1000);
    EXPECT_EQ(displayed(), "Frm_Main");
}

// --- the test

class ShapeTestTest : public ShapesTest {
protected:
    Frm_TestShape& openTest()
    {
        Frm_TestShape& t = screen<Frm_TestShape>();
        ShowScreen(t);
        advance(1000);
        SoundLog::clear();
        return t;
    }
    // Shows the two counters as "right/wrong", e.g. "3/0" after three right presses.
    static QString counters(Screen& t) { return t.w("true_ansuer").caption() + "/" + t.w("false_ansuer").caption(); }
};

TEST_F(ShapeTestTest, LoadShowsTheFirstNameBeforeThePrompt)
{
    Frm_TestShape& t = screen<Frm_TestShape>();
    // The prompt has to wait for a narration: the name is already there meanwhile.
    {
        // The narration is queued before the screen is shown, so the prompt has to wait behind it.
        // Sampling the label at 100, while the prompt waits, shows that the name is set before the
        // prompt speaks.
        EventScope scope;
        PlayAfterCurrent(DataRoot + "Data\\SOUND\\Shape\\002.wav");
    }
    QString nameWhenPrompted = "not asked";
    at(100, [&] { nameWhenPrompted = shown(t); });
    ShowScreen(t);
    ASSERT_GE(t.TargetShape, 1);
    ASSERT_LE(t.TargetShape, 7);
    // TargetShape counts from 1, so 3, for example, picks "triangle", and the expected caption is
    // "test triangle" from the test's names file.
    const QString expected = "test " + QStringList{"circle", "square", "triangle", "rectangle", "oval", "heart", "star"}[t.TargetShape - 1];
    EXPECT_EQ(shown(t), expected);
    EXPECT_EQ(nameWhenPrompted, expected);
    EXPECT_EQ(SoundLog::peek().back().path, DataRoot + "Data\\Sound\\games\\391.wav");
    EXPECT_EQ(counters(t), "0/0");
    EXPECT_EQ(t.w("FXLabel1").caption(), "اختر الشكل الصحيح");
    EXPECT_EQ(t.w("MyWord", 0).font.size, 75);
    EXPECT_EQ(t.w("MyWord", 0).foreColor, QColor(255, 255, 0));
}

TEST_F(ShapeTestTest, EveryPressOnAShapeIsJudgedCountedAndFollowedByANewName)
{
    Frm_TestShape& t = openTest();
    int right = 0, wrong = 0, repeats = 0;
    QList<int> seen;
    for (int n = 1; n <= 60; ++n) {
        // An odd n presses the target. An even n presses target % 7 + 1, the next shape, wrapping
        // from 7 to 1 (3 gives 4, 7 gives 1), which is never the target. A ternary then picks, by
        // reference, which counter to bump.
        const int target = t.TargetShape;
        // Alternate the right shape and a wrong one, so both counters move.
        const int pressed = n % 2 ? target : target % 7 + 1;
        (pressed == target ? right : wrong)++;
        SoundLog::clear();
        press(t, QStringLiteral("Sh") + NumberToText(pressed));
        advance(1000);
        EXPECT_EQ(started(), QStringList{pressed == target ? "True.wav" : "False.wav"}) << n;
        EXPECT_EQ(counters(t), QStringLiteral("%1/%2").arg(right).arg(wrong));
        ASSERT_GE(t.TargetShape, 1);
        ASSERT_LE(t.TargetShape, 7);
        // After every press the label must name the new target, read from the test's own names
        // file.
        EXPECT_EQ(shown(t), ReadIniString("Sh" + NumberToText(t.TargetShape), "Word", DataRoot + "Data\\Games\\TestShape\\Shape.Ved"));
        // repeats counts the presses after which the new target equals the old one.
        repeats += t.TargetShape == target;
        if (!seen.contains(t.TargetShape))
            seen << t.TargetShape;
    }
    EXPECT_EQ(seen.size(), 7) << "every shape is asked for";
    EXPECT_GT(repeats, 0) << "nothing prevents the same shape twice in a row";
    EXPECT_EQ(displayed(), "Frm_TestShape") << "the test has no end of its own";
}

TEST_F(ShapeTestTest, PressesElsewhereCountNothing)
{
    Frm_TestShape& t = openTest();
    const qint16 target = t.TargetShape;
    // Besides near-miss shape names, the list includes the screen's other controls ButTest,
    // ButRecord and NewQ, and the outline region. None of them may be judged or change the target.
    for (const char* name : {"Sh0", "Sh8", "sh1", "Sh", "NewQ", "ButTest", "ButRecord", "", "SkinFreeForm Object"})
        press(t, name);
    advance(1000);
    EXPECT_EQ(counters(t), "0/0");
    EXPECT_EQ(t.TargetShape, target);
    EXPECT_TRUE(started().isEmpty());
}

TEST_F(ShapeTestTest, WithoutTheNamesFileTheLabelIsEmptyYetPressesAreJudged)
{
    QFile::remove(root() + "/Data/Games/TestShape/Shape.Ved");
    clearIniCache();
    Frm_TestShape& t = openTest();
    EXPECT_EQ(shown(t), "");
    const int target = t.TargetShape;
    press(t, QStringLiteral("Sh") + NumberToText(target));
    // TargetShape is read again after the first press, so this press is wrong for the new target,
    // giving one right and one wrong.
    press(t, QStringLiteral("Sh") + NumberToText(t.TargetShape % 7 + 1));
    EXPECT_EQ(counters(t), "1/1");
    EXPECT_EQ(shown(t), "");
}

TEST_F(ShapeTestTest, APressDuringAVerdictSoundIsCountedButNotHeard)
{
    Frm_TestShape& t = openTest();
    // The times are relative to now because openTest has already moved the clock. Each press reads
    // TargetShape when it fires, so all three are right for the target current at that moment.
    at(clock.nowMs() + 10, [&] { press(t, QStringLiteral("Sh") + NumberToText(t.TargetShape)); });
    at(clock.nowMs() + 20, [&] { press(t, QStringLiteral("Sh") + NumberToText(t.TargetShape)); });
    at(clock.nowMs() + 30, [&] { press(t, QStringLiteral("Sh") + NumberToText(t.TargetShape)); });
    advance(2000);
    EXPECT_EQ(counters(t), "3/0");
    // All three presses are counted, but only two True.wav recordings start.
    EXPECT_EQ(started(), (QStringList{"True.wav", "True.wav"}));
}

} // namespace
} // namespace course
