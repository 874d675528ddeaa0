#pragma once
// The question-bank cycle that the quiz screens share: open the bank, ask its questions in
// bank order, count right and wrong answers with their verdict sounds, skip with "NewQ",
// leave with "ButExit", and go back to the screen the quiz was opened from. A quiz screen
// owns one QuizCycle and supplies how a question is filled; it judges answers itself.
#include "shell/screens/Screen.h"

#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace course {

struct QuizSettings {
    QString skinFile;     // "TestOfElHega.skn"
    QString bankFolder;   // folder under Data\Games\ ("TestHega"); "" for quizzes without a bank
    QString promptSound;  // relative to DataRoot: "Data\\Sound\\games\\390.wav"
    QString returnScreen; // the screen whose "ButTest" opens the quiz, or the games chooser
};

class QuizCycle {
public:
    QuizCycle(Screen& screen, QuizSettings settings);
    ~QuizCycle();
    QuizCycle(const QuizCycle&) = delete;
    QuizCycle& operator=(const QuizCycle&) = delete;

    const QuizSettings& settings() const { return settings_; }

    // Design: the counters `true_ansuer` and `false_ansuer`, caption "0"; every change of
    // a counter's caption requests its verdict sound.
    void addCounters(Design& d, QRect trueTwips, QRect falseTwips);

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
    QuizSettings settings_;
    bool opening_ = false;
    bool ended_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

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
