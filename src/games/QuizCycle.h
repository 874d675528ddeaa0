// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question-bank cycle that the quiz screens share: open the bank, ask its questions in
// bank order, count right and wrong answers with their verdict sounds, skip with "NewQ",
// leave with "ButExit", and go back to the screen the quiz was opened from. A quiz screen
// derives from QuizScreen (one cycle, load and skin presses forwarded) and supplies its
// widgets, how a question is filled and how an answer is judged. Quizzes that share these
// form a family: one class, one row per screen (see docs/screens.md).
#include "games/QuizRow.h"
#include "shell/screens/ContentCheck.h"
#include "shell/screens/Navigator.h"
#include "shell/screens/Screen.h"

#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace course {

class QuizCycle {
public:
    // The quiz's skin, bank folder, prompt sound and return screen come from its facts
    // record (`bankFolder` "" for quizzes without a bank); the instruction is the fixed text
    // of `FXLabel1` ("" for none).
    QuizCycle(Screen& screen, const ScreenFacts& facts, QString instruction = {});
    ~QuizCycle();
    QuizCycle(const QuizCycle&) = delete;
    QuizCycle& operator=(const QuizCycle&) = delete;

    const ScreenFacts& facts() const { return facts_; }

    // Design: the counters `true_ansuer` and `false_ansuer` at their places of the facts
    // record (moved by `offset`), caption "0"; every change of a counter's caption requests
    // its verdict sound.
    void addCounters(Design& d, QPoint offset = {});
    // Design: the instruction `FXLabel1` (when the quiz has one) and the counters, at their
    // places of the facts record (moved by `offset`).
    void addCycleWidgets(Design& d, QPoint offset = {});

    // Fills and shows the question of the given section ("Q" & n). Returns false when the
    // question has nothing to ask, and the cycle moves straight on to the next one.
    std::function<bool(const QString& section)> fillQuestion;
    // Runs right after the skin is applied at open (screen members reset at load).
    std::function<void()> afterSkin;

    // The load handler: skin, bank, first question, prompt.
    void open();
    // The next question in bank order, or back to the return screen after the last.
    void newQuestion();
    // "ButExit" and "NewQ"; returns whether the name was one of them.
    bool onSkinPress(const QString& element);
    // A file in the bank's folder, as a content path: DataRoot & "Data\Games\" & folder & "\" & name.
    QString bankFile(const QString& name) const;
    // "ButExit": leaving sound, return screen.
    void leave();
    // A judged answer: the counter only / the counter, then the next question.
    void countRight();
    void countWrong();
    void answer(bool right);

    QString BankPath;
    qint16 TotalQuestions = 0;
    qint16 CurrentQuestion = 0;

private:
    void finish();
    void count(const QString& counter);

    Screen& screen_;
    const ScreenFacts& facts_;
    QString instruction_;
    bool opening_ = false;
    bool ended_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// A screen that runs the quiz cycle: its load handler opens the quiz and its skin presses
// go to the cycle. A family adds its question widgets, fills a question and judges.
class QuizScreen : public Screen {
public:
    explicit QuizScreen(const QuizRow& row);
    void onLoad() override { quiz_.open(); }
    void onSkinPress(const QString& element) override { quiz_.onSkinPress(element); }
    QuizCycle& quiz() { return quiz_; }

protected:
    void design(Design& d) final;
    // The family's own widgets, drawn under the instruction and the counters.
    virtual void designQuestion(Design& d) = 0;
    // Steps 3 to 6 of a new question: hide, fill from the bank section, shuffle, show.
    // False when the question has nothing to ask (the cycle moves on).
    virtual bool fillQuestion(const QString& section) = 0;
    // The value of a key of the bank section.
    QString bankValue(const QString& section, const char* key) const;

    QuizCycle quiz_;
    QPoint offset_{}; // the cycle's widgets this far from their places (a shifted row)
};

// Elements 0..count-1 of a widget array as one-widget answer slots, for RotateAnswers.
std::vector<std::vector<Widget*>> AnswerSlots(Screen& s, const QString& name, int count = 3);
// The answer that carries the right text as its tag: an untagged answer is never right,
// whatever its text.
bool CarriesRightAnswer(const Widget& answer);

// Loads a bank picture into a quiz widget and runs its frames. A picture that is missing or
// cannot be read leaves the widget empty: never the picture of an earlier question.
void LoadQuizPicture(Widget& w, const QString& contentPath);

// RotateAnswers: k = floor(100 * NextRandom) (after ReseedRandom unless told otherwise),
// then k + 1 rotations of the slots one step to the left (slot 0 takes slot 1's values...),
// so the answers always keep a cyclic order of the bank's. A slot is one widget or a pair;
// `properties` says which of their values move. Returns the number of left steps taken,
// modulo the number of slots.
namespace AnswerProperty {
constexpr unsigned Caption = 1, Tag = 2, Picture = 4;
}
using AnswerSlot = std::vector<Widget*>;
int RotateAnswers(const std::vector<AnswerSlot>& group, unsigned properties, bool reseed = true);

} // namespace course
