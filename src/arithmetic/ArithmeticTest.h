// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typed-answer tests of the arithmetic lessons: two random operands, the child types
// the answer and confirms it with "Butok" or Enter; a counter of right or wrong answers
// goes up with its sound and the next exercise comes at once. The three tests are one
// class, one screen per row of ArithmeticTestRows.h.
#include "arithmetic/ArithmeticTestRows.h"
#include "games/QuizCycle.h"
#include "shell/screens/Screen.h"

namespace course {

class ArithmeticTest : public Screen {
public:
    // The skin, the prompt, the lesson to go back to and the places come from the facts.
    explicit ArithmeticTest(const ArithmeticTestRow& row);
    void onLoad() override;
    void onSkinPress(const QString& element) override;

    // A new exercise: fresh operands, an empty answer box.
    void NEWq();
    // The answer the exercise on show expects.
    qint64 expectedAnswer();
    QuizCycle& quiz() { return quiz_; }

protected:
    void design(Design& d) override;

private:
    void judge();

    const ArithmeticTestRow& row_;
    QuizCycle quiz_;
};

} // namespace course
