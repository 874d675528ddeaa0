// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typed-answer tests of the arithmetic lessons: two random operands, the child types
// the answer and confirms it with "Butok" or Enter; a counter of right or wrong answers
// goes up with its sound and the next exercise comes at once. The three tests are one
// class; a row of facts tells them apart.
#include "games/QuizCycle.h"
#include "shell/screens/Screen.h"

namespace course {

enum class Operation { Multiply, Add, Subtract };

struct ArithmeticTestRow {
    Operation operation;
    int lowest, highest; // operand range, inclusive
};

class ArithmeticTest : public Screen {
public:
    // The skin, the prompt, the lesson to go back to and the places come from the facts.
    ArithmeticTest(const ScreenFacts& facts, ArithmeticTestRow row);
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

    ArithmeticTestRow row_;
    QuizCycle quiz_;
};

class Frm_TestTabel : public ArithmeticTest {
public:
    static constexpr const char* kName = "Frm_TestTabel";
    Frm_TestTabel();
};

class FRm_TestAddtion : public ArithmeticTest {
public:
    static constexpr const char* kName = "FRm_TestAddtion";
    FRm_TestAddtion();
};

class Frm_TestAddtionMin : public ArithmeticTest {
public:
    static constexpr const char* kName = "Frm_TestAddtionMin";
    Frm_TestAddtionMin();
};

} // namespace course
