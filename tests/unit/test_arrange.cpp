// SPDX-License-Identifier: GPL-3.0-or-later
// The arrange lesson: the picture series, the reversed step buttons, number keys, and
// pictures or narrations that are missing.
#include "LessonTestHelpers.h"
#include "qt_printers.h"

#include "arithmetic/Frm_Arrange.h"
#include "games/ThreeWordQuiz.h"
#include "shell/content/IniFile.h"

#include <QFile>

namespace course {
namespace {

using Frm_TestArrange = ThreeWordQuiz; // a row of the three-word family

// Fixture with ten pictures of different hues and ten step narrations, plus a 500-long
// introduction.
class ArrangeTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        useMiniTree();
        writeWav("Data/SOUND/Arrange/001.wav", 500);
        for (int n = 1; n <= 10; ++n) {
            writePicture(QStringLiteral("Data/Arrange/%1.bmp").arg(n), QColor::fromHsv(n * 30, 200, 200));
            writeWav(QStringLiteral("Data/SOUND/Arrange/%1.wav").arg(n), 500);
        }
    }
    // Shows the lesson, waits out the introduction and clears the log, so tests see only the
    // sounds of their own presses.
    Frm_Arrange& open()
    {
        Frm_Arrange& s = screen<Frm_Arrange>();
        ShowScreen(s);
        advance(1000);
        SoundLog::clear();
        return s;
    }
    // Bare file name of the picture shown in the frame, empty when the frame is blank.
    static QString picture(Frm_Arrange& s) { return pictureFile(s.w("FXImage1")); }
};

TEST_F(ArrangeTest, LoadShowsPictureOneAndPlaysOnlyTheIntroduction)
{
    Frm_Arrange& s = screen<Frm_Arrange>();
    // A stale value proves loading resets the position to picture 1.
    s.CurrentPicture = 7; // left from an earlier visit
    ShowScreen(s);
    advance(2000);
    EXPECT_EQ(s.CurrentPicture, 1);
    EXPECT_EQ(picture(s), "1.bmp");
    EXPECT_EQ(started(), QStringList{"001.wav"});
    // Sound paths are DataRoot followed by a backslash-separated path.
    EXPECT_EQ(SoundLog::peek().back().path, DataRoot + "Data\\SOUND\\Arrange\\001.wav");
    EXPECT_EQ(s.skin().file, DataRoot + "Skn\\Arrange.skn");
    EXPECT_EQ(RecorderState, 1);
}

TEST_F(ArrangeTest, PrevRaisesNextLowersAndBothStopAtTheEnds)
{
    Frm_Arrange& s = open();
    const struct {
        const char* button;
        int times;
        int picture;
        int narrations; // how many step narrations were started
    } steps[] = {
        {"Next", 1, 1, 0},  // at picture 1 "Next" does nothing
        {"Prev", 9, 10, 9}, // nine steps up reach the last picture
        {"Prev", 1, 10, 0}, // a tenth does nothing
        {"Next", 2, 8, 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        SoundLog::clear();
        for (int i = 0; i < step.times; ++i) {
            press(s, step.button);
            advance(1000);
        }
        EXPECT_EQ(s.CurrentPicture, step.picture);
        EXPECT_EQ(picture(s), QStringLiteral("%1.bmp").arg(step.picture));
        EXPECT_EQ(started().size(), step.narrations);
        if (step.narrations) {
            EXPECT_EQ(started().back(), QStringLiteral("%1.wav").arg(step.picture));
        }
    }
}

TEST_F(ArrangeTest, NumberKeysJumpAndTheStepsGoOnFromThere)
{
    const struct {
        const char* key;
        int picture;      // CurrentPicture afterwards
        const char* file; // base name of the picture and narration asked for
        int afterPrev;    // CurrentPicture after one "Prev"
    } rows[] = {
        {"4", 4, "4", 5}, {"10", 10, "10", 10}, {"1", 1, "1", 2}, {" 7", 7, " 7", 8},
        {"12", 12, "12", 12}, {"0", 0, "0", 1}, {"2.5", 2, "2.5", 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        Frm_Arrange& s = open();
        press(s, row.key);
        advance(1000);
        EXPECT_EQ(s.CurrentPicture, row.picture);
        ASSERT_FALSE(SoundLog::peek().empty());
        EXPECT_EQ(SoundLog::peek().back().path, DataRoot + "Data\\SOUND\\Arrange\\" + row.file + ".wav");
        // Prev works at once, without waiting for the jump's narration.
        press(s, "Prev");
        EXPECT_EQ(s.CurrentPicture, row.afterPrev);
        UnloadScreen(s);
    }
}

TEST_F(ArrangeTest, ANumberKeyIsANameThatIsANumberAsAWhole)
{
    const struct {
        const char* name;
        bool key;
    } rows[] = {
        {"4", true}, {"10", true}, {" 3 ", true}, {"+2", true}, {"1.5", true}, {"1e1", true},
        {"", false}, {"Sh1", false}, {"4a", false}, {"Prev", false}, {"ButTest", false}, {".", false}, {"-", false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Frm_Arrange::isNumberKey(row.name), row.key) << row.name;
}

TEST_F(ArrangeTest, AMissingPictureEmptiesTheFrameAndTheScreenGoesOn)
{
    // Picture 3 is absent, picture 4 is not an image and narration 4 is absent.
    QFile::remove(root() + "/Data/Arrange/3.bmp");
    writeFile("Data/Arrange/4.bmp", "not a picture");
    QFile::remove(root() + "/Data/SOUND/Arrange/4.wav");
    Frm_Arrange& s = open();
    const struct {
        const char* button;
        const char* picture;
    } steps[] = {{"Prev", "2.bmp"}, {"Prev", ""}, {"Prev", ""}, {"Prev", "5.bmp"}, {"99", ""}, {"Prev", ""}};
    for (const auto& step : steps) {
        press(s, step.button);
        advance(1000);
        EXPECT_EQ(picture(s), step.picture) << step.button;
    }
    EXPECT_EQ(s.CurrentPicture, 99) << "a key beyond the content is taken as it stands";
    EXPECT_EQ(displayed(), "Frm_Arrange");
}

TEST_F(ArrangeTest, AChangeDuringANarrationShowsAtOnceAndItsNarrationWaits)
{
    Frm_Arrange& s = screen<Frm_Arrange>();
    ShowScreen(s);
    // While the 500-long introduction plays, the first change's narration waits behind it.
    at(100, [&] { press(s, "Prev"); });
    at(150, [&] { EXPECT_EQ(picture(s), "2.bmp") << "shown while its narration waits"; });
    at(200, [&] {
        press(s, "Prev");
        EXPECT_EQ(picture(s), "3.bmp") << "shown at once, though its narration is dropped";
    });
    advance(3000);
    // Of the narrations asked for while the introduction plays, only the first is kept: 3.wav is
    // dropped at 200 and 2.wav starts when the introduction ends at 500.
    EXPECT_EQ(requests(), (QStringList{"started 001.wav @0", "dropped 3.wav @200", "started 2.wav @500"}));
}

TEST_F(ArrangeTest, ButtonsLeadToTheTestAndTheMenu)
{
    Frm_Arrange& s = open();
    press(s, "ButExit");
    advance(1000);
    EXPECT_EQ(displayed(), "Frm_Main");
    EXPECT_FALSE(s.isLoaded());
    // Button names must match exactly; other case, a trailing space or unknown names leave the
    // lesson on picture 1.
    for (const char* name : {"prev", "NEXT", "ButExit ", "New Animation"}) {
        Frm_Arrange& again = open();
        press(again, name);
        EXPECT_EQ(displayed(), "Frm_Arrange") << name;
        EXPECT_EQ(again.CurrentPicture, 1) << name;
    }
}

// --- the test

class ArrangeQuizTest : public ArrangeTest {
protected:
    void SetUp() override
    {
        ArrangeTest::SetUp();
        useQuizTree("Data/Sound/games/000.wav");
        // Two questions: Q1 has three different words with a picture only for "first"; Q2 has
        // "third" twice and an empty third answer.
        writeBank("2", "[Q1]\nA1=first\nA2=second\nA3=fifth\n[Q2]\nA1=third\nA2=third\nA3=\n");
        writePicture("Data/Games/TestArrange/first.gif");
    }
    void writeBank(const QString& total, const QString& questions)
    {
        // The bank is read from the Intialization section's TotalQuestion; the cache is cleared so
        // the next quiz reads this file rather than an earlier one.
        writeIni("Data/Games/TestArrange/Games.ini", "[Intialization]\nTotalQuestion=" + total + "\n" + questions);
        clearIniCache();
    }
    Frm_TestArrange& openQuiz()
    {
        // The quiz is reached through the lesson's ButTest, as a user would, and the log is
        // cleared once it is shown.
        Frm_Arrange& lesson = open();
        press(lesson, "ButTest");
        advance(1000);
        SoundLog::clear();
        return screenNamed<ThreeWordQuiz>("Frm_TestArrange");
    }
    static QStringList words(Screen& t)
    {
        QStringList out;
        for (int i = 0; i < 3; ++i)
            out << t.w("labelword", i).caption() + (t.w("labelword", i).tag.isEmpty() ? "" : "*");
        return out;
    }
    static int rightIndex(Screen& t)
    {
        for (int i = 0; i < 3; ++i)
            if (!t.w("labelword", i).tag.isEmpty())
                return i;
        // -1 when no label is tagged.
        return -1;
    }
};

TEST_F(ArrangeQuizTest, TheLessonOpensTheQuizWithThePictureOfTheRightWord)
{
    Frm_TestArrange& t = openQuiz();
    EXPECT_EQ(displayed(), "Frm_TestArrange");
    EXPECT_FALSE(screen<Frm_Arrange>().isLoaded());
    EXPECT_EQ(t.skin().file, DataRoot + "Skn\\TestArrange.skn");
    EXPECT_EQ(t.quiz().CurrentQuestion, 1);
    // A1 is always the tagged word, and the three words appear in one of the three rotations of
    // A1, A2, A3.
    const QStringList rotations[] = {{"first*", "second", "fifth"}, {"second", "fifth", "first*"}, {"fifth", "first*", "second"}};
    EXPECT_NE(std::find(std::begin(rotations), std::end(rotations), words(t)), std::end(rotations)) << words(t).join(' ').toStdString();
    EXPECT_EQ(pictureFile(t.w("AniGIF1")), "first.gif");
    EXPECT_TRUE(t.w("AniGIF1").visible);
    EXPECT_EQ(t.w("FXLabel1").caption(), "اختر الإجابة الصحيحة");
    EXPECT_EQ(t.w("labelword", 0).kind, WidgetKind::PlainLabel);
    EXPECT_EQ(t.w("labelword", 0).font.size, 48);
    EXPECT_EQ(t.w("labelword", 2).geometry, t.w("Picture1", 2).geometry);
}

TEST_F(ArrangeQuizTest, OnlyTheTaggedWordIsRightAndTheLastAnswerLeadsBack)
{
    Frm_TestArrange& t = openQuiz();
    click(t, "labelword", rightIndex(t));
    advance(1000);
    EXPECT_EQ(started(), QStringList{"True.wav"});
    // Q2: a wrong word spelled like the right one, and an empty one; its picture is missing.
    EXPECT_EQ(t.quiz().CurrentQuestion, 2);
    EXPECT_EQ(pictureFile(t.w("AniGIF1")), "") << "no picture of an earlier question";
    int wrong = 0;
    // Skips the tagged "third" to find the other one spelled the same.
    while (wrong == rightIndex(t) || t.w("labelword", wrong).caption() != "third")
        ++wrong;
    click(t, "labelword", wrong);
    advance(1000);
    EXPECT_EQ(screen<Frm_Arrange>().isLoaded(), true);
    EXPECT_EQ(displayed(), "Frm_Arrange");
    // Answering the last question returns to the lesson, which plays its introduction again after
    // the two verdicts.
    EXPECT_EQ(started(), (QStringList{"True.wav", "False.wav", "001.wav"}));
    EXPECT_EQ(screen<Frm_Arrange>().CurrentPicture, 1);
}

TEST_F(ArrangeQuizTest, AnEmptyWordIsNeverRight)
{
    Frm_TestArrange& t = openQuiz();
    // NewQ moves to Q2, the question with an empty answer.
    press(t, "NewQ");
    int empty = 0;
    while (!t.w("labelword", empty).caption().isEmpty())
        ++empty;
    click(t, "labelword", empty);
    advance(1000);
    EXPECT_EQ(started().first(), "False.wav");
}

TEST_F(ArrangeQuizTest, BanksWithoutQuestionsLeadStraightBack)
{
    // A total of zero, empty or not a number gives no question, so the quiz returns to the lesson
    // at once.
    for (const char* total : {"0", "", "abc"}) {
        SCOPED_TRACE(total);
        writeBank(total, "[Q1]\nA1=first\n");
        openQuiz();
        advance(1000);
        EXPECT_EQ(displayed(), "Frm_Arrange");
        EXPECT_FALSE(screenNamed<ThreeWordQuiz>("Frm_TestArrange").isLoaded());
        UnloadScreen(screen<Frm_Arrange>());
    }
}

TEST_F(ArrangeQuizTest, ExitAndNewQ)
{
    Frm_TestArrange& t = openQuiz();
    press(t, "NewQ");
    EXPECT_EQ(t.quiz().CurrentQuestion, 2);
    // NewQ moves on without counting a right or wrong answer.
    EXPECT_EQ(t.w("true_ansuer").caption() + t.w("false_ansuer").caption(), "00");
    press(t, "ButExit");
    advance(1000);
    EXPECT_EQ(displayed(), "Frm_Arrange");
    // Leaving the quiz plays retuern.wav, then the lesson's introduction on its return.
    EXPECT_EQ(started(), (QStringList{"retuern.wav", "001.wav"}));
}

} // namespace
} // namespace course
