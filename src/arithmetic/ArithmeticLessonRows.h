// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the addition and subtraction lessons, `Frm_Addtion` and `Frm_AdditionMin`
// (the ArithmeticLesson shape): two digit styles with one skin each, a button to the other
// operation, the exercise recordings "<first>-<second>.wav" in the operation's folder.
// Header-only, like the facts records.
#include "arithmetic/EquationPlaces.h"

namespace course::facts {

inline ScreenFacts arithmeticLesson(const char* name, const char* sign, const char* otherButton, const char* otherScreen,
                                    const char* test)
{
    const QString prefix = QString::fromLatin1(sign).remove(QLatin1Char('+')); // "-" before the subtraction skins
    return {.name = QString::fromLatin1(name),
            .skinFile = prefix + QStringLiteral("EAddtion.skn"),
            .moreSkinFiles = {prefix + QStringLiteral("HAddtion.skn")}, // Arabic-Indic digits
            .buttons = QStringList{QStringLiteral("ButNumType1"), QStringLiteral("ButNumType2"), QStringLiteral("=")} +
                       recorderLessonButtons() + numberedNames(QString(), 0, 19),
            .routes = {{QString::fromLatin1(otherButton), QString::fromLatin1(otherScreen)}},
            .soundFolder = QStringLiteral("Data\\SOUND\\Addtion\\") + QString::fromLatin1(sign) + QLatin1Char('\\'),
            .promptSound = QStringLiteral("Data\\SOUND\\Addtion\\001.wav"),
            .testScreen = QString::fromLatin1(test),
            .returnScreen = QStringLiteral("Frm_Main"),
            .places = equationPlaces()};
}

} // namespace course::facts

namespace course {

struct ArithmeticLessonRow {
    ScreenFacts facts;
    bool subtraction; // the second operand never exceeds the first
};

inline const ArithmeticLessonRow kArithmeticLessonRows[] = {
    {facts::arithmeticLesson("Frm_Addtion", "+", "Mins", "Frm_AdditionMin", "FRm_TestAddtion"), false},
    {facts::arithmeticLesson("Frm_AdditionMin", "-", "Plus", "Frm_Addtion", "Frm_TestAddtionMin"), true},
};

} // namespace course
