// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz cycle shared by the bank quizzes: bank order, skipping, counting with verdict
// sounds, the number of questions, the answer rotation, leaving and the way back.
#include "LessonTestHelpers.h"

#include "games/QuizCycle.h"
#include "shell/content/IniFile.h"
#include "shell/screens/SharedRandom.h"
#include "shell/stage/AnswerSign.h"
#include "shell/stage/Stage.h"
#include "shell/stage/StagePainter.h"

#include <QFile>
#include <array>

namespace course {
namespace {

// Where the probe quiz goes back to.
class Frm_QuizHome : public Screen {
public:
    static constexpr const char* kName = "Frm_QuizHome";
    // A bare screen with no widgets, used only as the probe quiz's return screen.
    Frm_QuizHome() : Screen(QString::fromLatin1(kName)) {}

protected:
    void design(Design&) override {}
};

// The bank folder "Probe" gives the bank path DataRoot + "Data\\Games\\Probe\\Games.ini". The
// places set where the two counters go.
const ScreenFacts kProbeFacts{
    .name = "Frm_QuizProbe",
    .skinFile = "Probe.skn",
    .buttons = quizButtons(),
    .bankFolder = "Probe",
    .promptSound = "Data\\Sound\\games\\000.wav",
    .returnScreen = "Frm_QuizHome",
    .places = {{"true_ansuer", -1, QRect(3000, 6000, 795, 540)}, {"false_ansuer", -1, QRect(3000, 7100, 795, 540)}},
};

// A three-word quiz on the cycle: "A1" is right and carries the tag.
class Frm_QuizProbe : public Screen {
public:
    static constexpr const char* kName = "Frm_QuizProbe";
    // The quiz is built from this screen's facts, and fillQuestion is installed once for the
    // screen's lifetime.
    Frm_QuizProbe()
        : Screen(kProbeFacts),
          quiz(*this, facts())
    {
        // Called with each section name. The name is logged so tests can see the order. Then the
        // answers are hidden and untagged, refilled and rotated before being shown again;
        // returning true accepts the question.
        quiz.fillQuestion = [this](const QString& section) {
            sections << section;
            for (int i = 0; i < 3; ++i) {
                w("labelword", i).visible = false;
                w("labelword", i).tag.clear();
            }
            // The tag is set before the rotation, so it travels with the A1 caption to whichever
            // slot that caption lands in.
            w("labelword", 0).tag = ReadIniString(section, "A1", quiz.BankPath);
            for (int i = 0; i < 3; ++i)
                w("labelword", i).setCaption(ReadIniString(section, QStringLiteral("A%1").arg(i + 1), quiz.BankPath));
            // Caption and tag rotate together, so the slot showing A1 keeps the tag.
            RotateAnswers({{&w("labelword", 0)}, {&w("labelword", 1)}, {&w("labelword", 2)}},
                          AnswerProperty::Caption | AnswerProperty::Tag);
            for (int i = 0; i < 3; ++i)
                w("labelword", i).visible = true;
            return true;
        };
    }
    void onLoad() override { quiz.open(); }
    // Skin presses such as NewQ and ButExit go straight to the quiz cycle.
    void onSkinPress(const QString& element) override { quiz.onSkinPress(element); }
    // Clicks the label showing `text`.
    void answerWith(const QString& text)
    {
        for (int i = 0; i < 3; ++i)
            if (w("labelword", i).caption() == text) {
                quiz.answer(w("labelword", i).tag == text);
                return;
            }
    }

    QuizCycle quiz;
    // Section names passed to fillQuestion, in order; open() clears the list so each visit starts
    // empty.
    QStringList sections;

protected:
    void design(Design& d) override
    {
        // Three labels 4000 apart, at x = 400, 4400 and 8400.
        d.array(WidgetKind::EffectLabel, "labelword", 3, [](Widget& w, int i) { w.geometry = QRect(400 + 4000 * i, 900, 3000, 1000); });
        // Adds the counters true_ansuer and false_ansuer, which the tests read through counter().
        quiz.addCounters(d);
    }
};

class QuizCycleTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        AddTestScreen<Frm_QuizHome>();
        AddTestScreen<Frm_QuizProbe>();
        useQuizTree("Data/Sound/games/000.wav");
        // Every test starts with a bank that asks 3 of its 12 questions.
        bank("3");
    }
    // Twelve questions; "A1" is the right answer.
    void bank(const QString& total)
    {
        std::vector<QStringList> questions;
        for (int q = 1; q <= 12; ++q)
            questions.push_back({QStringLiteral("right%1").arg(q), QStringLiteral("wrongA%1").arg(q), QStringLiteral("wrongB%1").arg(q)});
        // Entry q holds right<q>, wrongA<q> and wrongB<q>, so A1 is always the right one.
        writeBank("Probe", questions, total);
    }
    Frm_QuizProbe& open()
    {
        Frm_QuizProbe& s = screen<Frm_QuizProbe>();
        s.sections.clear();
        return show(s);
    }
    static QString counter(Frm_QuizProbe& s, const char* name) { return s.w(name).caption(); }
};

TEST_F(QuizCycleTest, QuestionsComeInBankOrderAndTheLastAnswerGoesBack)
{
    Frm_QuizProbe& s = open();
    EXPECT_EQ(s.quiz.BankPath, DataRoot + "Data\\Games\\Probe\\Games.ini");
    EXPECT_EQ(s.quiz.TotalQuestions, 3);
    EXPECT_EQ(s.quiz.CurrentQuestion, 1);
    EXPECT_EQ(started(), QStringList{"000.wav"}); // the prompt, after the first question
    const struct {
        const char* click;
        const char* rights;
        const char* wrongs;
        const char* sound;
    } answers[] = {{"right1", "1", "0", "True.wav"}, {"wrongB2", "1", "1", "False.wav"}, {"right3", "2", "1", "True.wav"}};
    for (const auto& a : answers) {
        advance(1000);
        SoundLog::clear();
        s.answerWith(a.click);
        EXPECT_EQ(started(), QStringList{a.sound}) << a.click;
        // After the third answer the screen has already left, so its counters are not checked.
        if (s.isLoaded()) {
            EXPECT_EQ(counter(s, "true_ansuer"), a.rights);
            EXPECT_EQ(counter(s, "false_ansuer"), a.wrongs);
        }
    }
    EXPECT_EQ(s.sections, (QStringList{"Q1", "Q2", "Q3"}));
    EXPECT_EQ(displayed(), "Frm_QuizHome");
    EXPECT_FALSE(s.isLoaded());

    // A new visit starts again at Q1 with both counters at "0".
    open();
    EXPECT_EQ(s.sections, QStringList{"Q1"});
    EXPECT_EQ(counter(s, "true_ansuer"), "0");
    EXPECT_EQ(counter(s, "false_ansuer"), "0");
}

TEST_F(QuizCycleTest, NewQOnEveryQuestionEndsWithBothCountersAtZeroAndNoVerdict)
{
    Frm_QuizProbe& s = open();
    for (int q = 1; q <= 3; ++q) {
        EXPECT_EQ(counter(s, "true_ansuer"), "0");
        EXPECT_EQ(counter(s, "false_ansuer"), "0");
        // Skipping counts neither right nor wrong.
        press(s, "NewQ");
    }
    EXPECT_EQ(s.sections, (QStringList{"Q1", "Q2", "Q3"}));
    EXPECT_EQ(displayed(), "Frm_QuizHome");
    EXPECT_FALSE(started().contains("True.wav"));
    EXPECT_FALSE(started().contains("False.wav"));
}

TEST_F(QuizCycleTest, TheNumberOfQuestionsIsReadAsANumber)
{
    const struct {
        // A null total means the bank file is removed instead of written.
        QString total; // null: no bank file
        int asked;
    } cases[] = {{QString(), 0}, {"", 0}, {"0", 0}, {"abc", 0}, {"-3", 0}, {"-32768", 0},
                 {"2.5", 2}, {"3.5", 4}, {"1", 1}, {" 2 ", 2}, {"&H3", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total.isNull() ? "no bank" : c.total.toStdString());
        if (c.total.isNull()) {
            QFile::remove(root() + "/Data/Games/Probe/Games.ini");
            clearIniCache();
        } else {
            bank(c.total);
        }
        SoundLog::clear();
        Frm_QuizProbe& s = open();
        // The guard stops a broken cycle after 20 presses instead of looping forever.
        for (int guard = 0; guard < 20 && s.isLoaded(); ++guard)
            press(s, "NewQ");
        EXPECT_EQ(s.sections.size(), c.asked);
        EXPECT_EQ(displayed(), "Frm_QuizHome");
        // A quiz with nothing to ask plays no prompt.
        EXPECT_EQ(started().contains("000.wav"), c.asked > 0);
    }
}

TEST_F(QuizCycleTest, EveryCounterChangeRequestsItsSoundAndTheCountGoesPastNine)
{
    bank("12");
    Frm_QuizProbe& s = open();
    for (int q = 1; q <= 10; ++q) {
        advance(1000);
        s.answerWith(QStringLiteral("right%1").arg(q));
    }
    // Ten right answers show "10", with two digits.
    EXPECT_EQ(counter(s, "true_ansuer"), "10");
    int verdicts = 0;
    for (const SoundRequest& r : SoundLog::peek())
        verdicts += r.path.endsWith("\\True.wav");
    EXPECT_EQ(verdicts, 10);
    // Back-to-back answers: each change requests its sound, the second after the first.
    SoundLog::clear();
    s.answerWith("wrongA11");
    s.answerWith("wrongA12"); // ends the quiz
    // Both wrong answers request False.wav, even with no time between them and the second one
    // ending the quiz.
    EXPECT_EQ(requests().filter("False.wav").size(), 2);
}

TEST_F(QuizCycleTest, TheCounterThatChangesPulsesBrieflyAndTheOtherStaysStill)
{
    Frm_QuizProbe& s = open();
    advance(1000);
    struct Row {
        const char* answer;
        const char* pulsing;
        const char* still;
    };
    for (const Row& row : {Row{"right1", "true_ansuer", "false_ansuer"}, Row{"wrongA2", "false_ansuer", "true_ansuer"}}) {
        const qint64 at = clock.nowMs();
        s.answerWith(row.answer);
        EXPECT_TRUE(s.w(row.pulsing).isPulsing(at)) << row.answer;
        EXPECT_FALSE(s.w(row.still).isPulsing(at)) << row.answer;
        // Halfway through its length, the pulse is above 0.9.
        EXPECT_GT(s.w(row.pulsing).pulseAt(at + Widget::kPulseMs / 2), 0.9) << row.answer;
        // Under half a second, then at rest.
        EXPECT_FALSE(s.w(row.pulsing).isPulsing(at + 500)) << row.answer;
        advance(1000);
    }
}

// Gold, as the star is drawn; the screens here stand on plain grey.
int goldPixels(const QImage& shot, const QRect& within)
{
    // Counts pixels with red above 200, green above 120 and blue below 100, inside the rectangle
    // with both edges included.
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            n += c.red() > 200 && c.green() > 120 && c.blue() < 100;
        }
    return n;
}

// The sign on the counter that changed, as the stage paints it: a star for a right answer,
// the count shaking for a wrong one, over within half a second with no frame or timer left
// planned; the other counter, the questions and the sounds go on as without it.
TEST_F(QuizCycleTest, EachVerdictShowsItsSignOnItsOwnCounterAndLeavesNothingScheduled)
{
    // Verdict sounds of 200 ms, so they end well before the 500 ms checks below.
    writeWav("Data/soundeffect/True.wav", 200);
    writeWav("Data/soundeffect/False.wav", 200);
    Frm_QuizProbe& s = open();
    Stage stage;
    stage.resize(800, 600);
    stage.show();
    advance(1000);
    const struct {
        const char* answer;
        const char* changed;
        const char* other;
        Widget::PulseSign sign;
        const char* sound;
        const char* next;
    } rows[] = {{"right1", "true_ansuer", "false_ansuer", Widget::PulseSign::Star, "True.wav", "Q2"},
                {"wrongA2", "false_ansuer", "true_ansuer", Widget::PulseSign::Shake, "False.wav", "Q3"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        // nextDue() of -1 means nothing is scheduled on the virtual clock.
        ASSERT_EQ(clock.nextDue(), -1) << "the quiz waits for the child";
        // The counter's design rectangle in stage coordinates, widened to whole pixels to compare
        // screenshots.
        const QRectF box = StagePainter::designRect(s.w(row.changed).geometry);
        const QRect changed = box.toAlignedRect();
        const QRect other = StagePainter::designRect(s.w(row.other).geometry).toAlignedRect();
        const QImage before = stage.grab().toImage();
        SoundLog::clear();
        const qint64 at = clock.nowMs();
        s.answerWith(row.answer);

        EXPECT_EQ(s.w(row.changed).pulseSign(), row.sign);
        EXPECT_FALSE(s.w(row.other).isPulsing(at));
        EXPECT_EQ(started(), QStringList{row.sound});
        EXPECT_EQ(s.sections.last(), row.next);

        // Mid-way: just the sign's area moves, and only there do the counters look different.
        advance(100);
        const auto moving = StagePainter::movingAreas(s, clock.nowMs());
        ASSERT_EQ(moving.size(), 1u);
        const QRectF reach = answerSignReach(box, row.sign);
        // The one moving area covers the counter box and stays inside the reach of its sign.
        EXPECT_TRUE(reach.contains(moving[0].rect) && moving[0].rect.contains(box));
        const QImage mid = stage.grab().toImage();
        EXPECT_TRUE(stage.awaitsFrame());
        EXPECT_NE(mid.copy(changed), before.copy(changed));
        const int gold = goldPixels(mid, reach.toAlignedRect() & mid.rect());
        if (row.sign == Widget::PulseSign::Star)
            EXPECT_GT(gold, changed.width() * changed.height() / 4);
        else
            EXPECT_EQ(gold, 0);
        // The other counter is compared only when the sign's reach does not overlap it.
        if (!reach.intersects(QRectF(other))) {
            EXPECT_EQ(mid.copy(other), before.copy(other));
        }

        // Over by half a second: nothing planned, on the clock or the stage.
        advance(400);
        stage.grab();
        EXPECT_FALSE(stage.awaitsFrame());
        EXPECT_TRUE(StagePainter::movingAreas(s, clock.nowMs()).empty());
        EXPECT_EQ(clock.nextDue(), -1);
        // The quiet end of the sign starts no other sound.
        EXPECT_EQ(started(), QStringList{row.sound});
    }
    EXPECT_EQ(counter(s, "true_ansuer"), "1");
    EXPECT_EQ(counter(s, "false_ansuer"), "1");
}

TEST_F(QuizCycleTest, ARotationIsAlwaysCyclicAndPutsEachAnswerInEachSlotAboutAThirdOfTheTime)
{
    for (const bool reseed : {true, false}) {
        SCOPED_TRACE(reseed ? "reseeded" : "not reseeded");
        std::array<std::unique_ptr<Widget>, 3> w;
        for (int i = 0; i < 3; ++i)
            w[i] = std::make_unique<Widget>(WidgetKind::EffectLabel, "labelword", i);
        // where[k] counts the draws in which "cat", the tagged answer, ended in slot k.
        int where[3] = {0, 0, 0}; // slot that the first answer ended in
        const int draws = 3000;
        for (int n = 0; n < draws; ++n) {
            const QString texts[3] = {"cat", "dog", "bird"};
            for (int i = 0; i < 3; ++i) {
                w[i]->setCaption(texts[i]);
                w[i]->tag = i == 0 ? "right" : "";
            }
            const int steps = RotateAnswers({{w[0].get()}, {w[1].get()}, {w[2].get()}}, AnswerProperty::Caption | AnswerProperty::Tag, reseed);
            int first = -1;
            for (int i = 0; i < 3; ++i) {
                // Slot i shows texts[(i + steps) % 3]. With steps = 2 the slots read bird, cat,
                // dog, so "cat" is in slot 1.
                ASSERT_EQ(w[i]->caption(), texts[(i + steps) % 3]); // a rotation of the bank order
                if (w[i]->caption() == "cat") {
                    first = i;
                    EXPECT_EQ(w[i]->tag, "right"); // the tag moves with its caption
                }
            }
            ++where[first];
            advance(7);
        }
        for (int slot = 0; slot < 3; ++slot) {
            // Each slot must get "cat" in more than 840 and fewer than 1170 of the 3000 draws,
            // that is between 28% and 39%.
            EXPECT_GT(where[slot], draws * 28 / 100) << slot;
            EXPECT_LT(where[slot], draws * 39 / 100) << slot;
        }
    }
}

TEST_F(QuizCycleTest, WithoutReseedingTheRotationsRepeatFromTheFixedStart)
{
    auto run = [] {
        // Each run starts the shared generator from its fixed start.
        SharedRandom.resetToStart();
        Widget a(WidgetKind::EffectLabel, "x", 0), b(WidgetKind::EffectLabel, "x", 1), c(WidgetKind::EffectLabel, "x", 2);
        QList<int> out;
        for (int n = 0; n < 20; ++n)
            out << RotateAnswers({{&a}, {&b}, {&c}}, AnswerProperty::Caption, false);
        return out;
    };
    const QList<int> first = run();
    // Moving the clock between runs must not change the rotations when there is no reseeding.
    advance(12345);
    EXPECT_EQ(run(), first);
}

TEST_F(QuizCycleTest, PicturesAndPairsMoveTogether)
{
    Widget pic[3] = {{WidgetKind::AnimatedPicture, "AniGIF1", 0}, {WidgetKind::AnimatedPicture, "AniGIF1", 1}, {WidgetKind::AnimatedPicture, "AniGIF1", 2}};
    Widget word[3] = {{WidgetKind::EffectLabel, "labelword", 0}, {WidgetKind::EffectLabel, "labelword", 1}, {WidgetKind::EffectLabel, "labelword", 2}};
    for (int i = 0; i < 3; ++i) {
        // Each picture's source is its index, so the check can tell which picture moved where.
        pic[i].setPicture(MakePicture({QImage(2, 2, QImage::Format_RGB32)}, 100, QString::number(i)));
        pic[i].tag = QString::number(i);
        word[i].setCaption(QString::number(i));
    }
    // Each slot joins a picture and a word, and all three properties move by the same number of
    // steps.
    const int steps = RotateAnswers({{&pic[0], &word[0]}, {&pic[1], &word[1]}, {&pic[2], &word[2]}},
                                    AnswerProperty::Picture | AnswerProperty::Tag | AnswerProperty::Caption);
    for (int i = 0; i < 3; ++i) {
        const QString expected = QString::number((i + steps) % 3);
        EXPECT_EQ(pic[i].picture()->source, expected);
        EXPECT_EQ(pic[i].tag, expected);
        EXPECT_EQ(word[i].caption(), expected);
    }
}

TEST_F(QuizCycleTest, ExitWaitsForTheVerdictThenGoesBackOnce)
{
    writeWav("Data/soundeffect/True.wav", 2000);
    Frm_QuizProbe& s = open();
    advance(1000);
    const qint64 t0 = clock.nowMs();
    s.answerWith("right1"); // True.wav plays until t0 + 2000
    // ButExit is pressed while the 2000 ms True.wav is still playing; 400 ms later the quiz is
    // still on display.
    at(t0 + 100, [&] { press(s, "ButExit"); });
    at(t0 + 500, [&] { EXPECT_EQ(displayed(), "Frm_QuizProbe"); });
    advance(3000);
    EXPECT_EQ(displayed(), "Frm_QuizHome");
    EXPECT_FALSE(s.isLoaded());
    // The leaving sound starts only when the verdict ends, at t0 + 2000, and it is the last
    // request, so the way back happens once.
    EXPECT_EQ(requests().last(), QStringLiteral("started retuern.wav @%1").arg(t0 + 2000));
}

TEST_F(QuizCycleTest, AnAnswerResumedAfterLeavingChangesNothing)
{
    // A 3 s prompt, so the answer's verdict is still waiting when the screen is unloaded at 200
    // ms.
    writeWav("Data/Sound/games/000.wav", 3000);
    Frm_QuizProbe& s = open(); // the prompt plays for 3 s
    at(clock.nowMs() + 200, [&] {
        ShowScreen(screen<Frm_QuizHome>()); // the child has moved on meanwhile
        UnloadScreen(s);
    });
    {
        EventScope scope;
        s.answerWith("right1"); // its verdict waits for the prompt
    }
    advance(5000);
    EXPECT_EQ(displayed(), "Frm_QuizHome");
    // The answer resumed after unloading did not fill Q2, and the home screen is still on display.
    EXPECT_EQ(s.sections, QStringList{"Q1"});
}

TEST_F(QuizCycleTest, AMissingReturnScreenFallsBackToTheMainMenu)
{
    Frm_QuizProbe& s = screen<Frm_QuizProbe>();
    // Facts whose return screen is not registered.
    static const ScreenFacts astray{.skinFile = "Probe.skn", .bankFolder = "Probe", .returnScreen = "frm_not_in_this_program"};
    QuizCycle away(s, astray);
    ShowScreen(s);
    away.leave();
    // With its return screen unknown, leaving goes to Frm_Main.
    EXPECT_EQ(displayed(), "Frm_Main");
    EXPECT_FALSE(s.isLoaded());
}

} // namespace
} // namespace course
