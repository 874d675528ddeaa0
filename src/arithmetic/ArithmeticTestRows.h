// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the three typed-answer tests (the ArithmeticTest shape): `Frm_TestTabel`
// (multiplication), `FRm_TestAddtion` (addition) and `Frm_TestAddtionMin` (subtraction).
// Header-only, like the facts records.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

// Twips. The operand read first stands on the right, as Arabic is read: subtraction shows
// its minuend Num1 (frame Picture2(0)) there, the others Num2 (frame Picture2(1)).
inline std::vector<WidgetPlace> arithmeticTestPlaces(bool minuendRight)
{
    const QRect right(7050, 1500, 2100, 1650), left(2850, 1500, 2100, 1650);
    return places(QStringLiteral("Picture2"), {minuendRight ? right : left, minuendRight ? left : right}) +
           place(QStringLiteral("Text1"), {4875, 3750, 2250, 1200}) + place(QStringLiteral("FXLabel1"), {3000, 5250, 6000, 900}) +
           place(QStringLiteral("true_ansuer"), {9900, 1800, 900, 600}) + place(QStringLiteral("false_ansuer"), {9900, 3000, 900, 600});
}

// The three tests share buttons, prompt and places; subtraction swaps the operand frames.
inline ScreenFacts arithmeticTest(const char* name, const char* skinFile, const char* lesson, bool minuendRight)
{
    return {.name = QString::fromLatin1(name),
            .skinFile = QString::fromLatin1(skinFile),
            .buttons = {QStringLiteral("Butok"), QStringLiteral("ButExit")},
            .promptSound = QStringLiteral("Data\\Sound\\games\\393.wav"),
            .returnScreen = QString::fromLatin1(lesson), // opens the test, and "ButExit" goes back to it
            .places = arithmeticTestPlaces(minuendRight)};
}

} // namespace course::facts

namespace course {

enum class Operation { Multiply, Add, Subtract };

struct ArithmeticTestRow {
    ScreenFacts facts;
    Operation operation;
    int lowest, highest; // operand range, inclusive
};

inline const ArithmeticTestRow kArithmeticTestRows[] = {
    {facts::arithmeticTest("Frm_TestTabel", "TestTabel.skn", "Frm_Tabel", false), Operation::Multiply, 1, 12},
    {facts::arithmeticTest("FRm_TestAddtion", "TestEAddtion.skn", "Frm_Addtion", false), Operation::Add, 0, 9},
    {facts::arithmeticTest("Frm_TestAddtionMin", "-TestEAddtion.skn", "Frm_AdditionMin", true), Operation::Subtract, 0, 9},
};

} // namespace course
