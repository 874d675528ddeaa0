// SPDX-License-Identifier: GPL-3.0-or-later
// The opposites test of the words lesson: layout, filling, judging by text, the word that
// is not an answer, and the way back to the lesson.
#include "LessonTestHelpers.h"

#include "games/ThreeWordQuiz.h"
#include "shell/content/IniFile.h"

namespace course {
namespace {

using Frm_TestWord = ThreeWordQuiz; // a row of the three-word family

class OppositesTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // LayoutAndFirstQuestion expects this file's name to be the only sound started when the
        // screen opens.
        useQuizTree("Data/Sound/games/047.wav");
        // Each row is a word, its opposite, then two wrong words. The second row repeats "cold" as
        // a wrong word, so one wrong choice is spelled exactly like the opposite. The third row is
        // the last question.
        writeBank("TestWord", {{"big", "small", "red", "tall"}, {"hot", "cold", "cold", "warm"}, {"up", "down", "left", "right"}});
    }
    Frm_TestWord& open() { return show(screenNamed<ThreeWordQuiz>("Frm_TestWord")); }
    static QStringList candidates(Frm_TestWord& s)
    {
        // Labels 0 to 2 hold the three choices. Label 3 holds the word being asked about, and its
        // tag carries the opposite.
        return {s.w("labelword", 0).caption(), s.w("labelword", 1).caption(), s.w("labelword", 2).caption()};
    }
    // Returns the first label with that text, or -1. When two choices share a text, as "cold" does
    // in question 2, it gives the lower index.
    static int indexOf(Frm_TestWord& s, const QString& text) { return int(candidates(s).indexOf(text)); }
};

TEST_F(OppositesTest, LayoutAndFirstQuestion)
{
    Frm_TestWord& s = open();
    EXPECT_EQ(s.skin().file.section('\\', -1), "Test3Word.skn");
    const struct {
        const char* name;
        int index;
        QRect rect;
        double size;
    } widgets[] = {{"labelword", 0, {450, 975, 3090, 1035}, 27.75}, {"labelword", 1, {4470, 990, 3090, 1035}, 27.75},
                   {"labelword", 2, {8445, 945, 3090, 1035}, 27.75}, {"labelword", 3, {6510, 4860, 3495, 1425}, 48},
                   {"true_ansuer", -1, {3360, 6015, 795, 540}, 18}, {"false_ansuer", -1, {3360, 7125, 795, 540}, 18},
                   {"FXLabel1", -1, {465, 2925, 1890, 1665}, 18}};
    // Each row is checked on its geometry, font size, boldness and font face. The streamed name
    // and index show which row failed.
    for (const auto& w : widgets) {
        const Widget& x = s.w(w.name, w.index);
        EXPECT_EQ(x.geometry, w.rect) << w.name << w.index;
        EXPECT_EQ(x.font.size, w.size) << w.name << w.index;
        EXPECT_TRUE(x.font.bold);
        EXPECT_EQ(x.font.face, QString(w.name) == "labelword" || QString(w.name) == "FXLabel1" ? "Simplified Arabic" : "Arabic Transparent");
    }
    EXPECT_EQ(s.w("FXLabel1").caption(), "اختر عكس هذه الكلمة");
    EXPECT_EQ(s.w("labelword", 3).caption(), "big");
    // Only the asked word carries the opposite in its tag; the choice labels' tags stay empty, as
    // the loop below checks.
    EXPECT_EQ(s.w("labelword", 3).tag, "small");
    EXPECT_TRUE(s.w("labelword", 3).visible);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(s.w("labelword", i).visible);
        EXPECT_TRUE(s.w("labelword", i).tag.isEmpty());
    }
    EXPECT_EQ(started(), QStringList{"047.wav"});
}

TEST_F(OppositesTest, CandidatesKeepTheirCyclicOrderAndTheOppositeIsRightWhereverItStands)
{
    // These are the three rotations of the bank row's order, so shuffling may only rotate the
    // choices, never swap two of them.
    const QStringList orders[] = {{"small", "red", "tall"}, {"red", "tall", "small"}, {"tall", "small", "red"}};
    int places[3] = {0, 0, 0};
    for (int visit = 0; visit < 300; ++visit) {
        Frm_TestWord& s = open();
        const QStringList shown = candidates(s);
        ASSERT_TRUE(shown == orders[0] || shown == orders[1] || shown == orders[2]) << shown.join(' ').toStdString();
        // Over 300 visits each place should hold the opposite about 100 times. The bounds 70 and
        // 130 allow for chance while catching a place that is never or always chosen.
        ++places[indexOf(s, "small")];
        click(s, "labelword", indexOf(s, "small"));
        EXPECT_EQ(s.w("true_ansuer").caption(), "1");
        EXPECT_EQ(s.quiz().CurrentQuestion, 2);
        UnloadScreen(s);
        // Moves the test clock on between one visit's unload and the next opening.
        advance(50);
    }
    for (int p : places) {
        EXPECT_GT(p, 70);
        EXPECT_LT(p, 130);
    }
}

TEST_F(OppositesTest, JudgingComparesTextsAndTheWordItselfIsNoAnswer)
{
    Frm_TestWord& s = open();
    // Label 3 is the asked word itself. Clicking it neither counts nor moves on, so the question
    // stays 1 and both counters stay 0.
    click(s, "labelword", 3);
    EXPECT_EQ(s.quiz().CurrentQuestion, 1);
    EXPECT_EQ(s.w("true_ansuer").caption(), "0");
    EXPECT_EQ(s.w("false_ansuer").caption(), "0");
    click(s, "labelword", indexOf(s, "red"));
    EXPECT_EQ(s.w("false_ansuer").caption(), "1");
    // Q2: a wrong word spelled like the opposite counts as right.
    advance(1000);
    ASSERT_EQ(s.w("labelword", 3).caption(), "hot");
    // Looks for the "cold" label that indexOf does not return, which is the wrong word spelled
    // like the opposite.
    int wrongCold = -1;
    for (int i = 0; i < 3; ++i)
        if (s.w("labelword", i).caption() == "cold" && i != indexOf(s, "cold"))
            wrongCold = i;
    ASSERT_GE(wrongCold, 0);
    click(s, "labelword", wrongCold);
    EXPECT_EQ(s.w("true_ansuer").caption(), "1");
    advance(1000);
    // Answering the third and last question ends the quiz: the words lesson is shown and the quiz
    // screen is unloaded.
    click(s, "labelword", indexOf(s, "down"));
    EXPECT_EQ(displayed(), "Frm_word");
    EXPECT_FALSE(s.isLoaded());
}

TEST_F(OppositesTest, ExitGoesBackToTheWordsLesson)
{
    Frm_TestWord& s = open();
    advance(1000);
    press(s, "ButExit");
    EXPECT_EQ(displayed(), "Frm_word");
    // Exactly one request for the return sound is expected, not one per press or per timer tick.
    EXPECT_EQ(requests().filter("retuern.wav").size(), 1);
}

} // namespace
} // namespace course
