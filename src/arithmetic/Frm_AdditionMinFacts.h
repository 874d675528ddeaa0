#pragma once
// The facts of `Frm_AdditionMin`: the subtraction lesson (two digit styles, one skin each).
#include "arithmetic/EquationPlaces.h"

namespace course::facts {

inline const ScreenFacts Frm_AdditionMin{
    .name = QStringLiteral("Frm_AdditionMin"),
    .skinFile = QStringLiteral("-EAddtion.skn"),
    .moreSkinFiles = QStringList{QStringLiteral("-HAddtion.skn")},
    .buttons = QStringList{QStringLiteral("ButNumType1"), QStringLiteral("ButNumType2"), QStringLiteral("=")} + recorderLessonButtons() + numberedNames(QString(), 0, 19),
    // The button to the other operation.
    .routes = {{QStringLiteral("Plus"), QStringLiteral("Frm_Addtion")}},
    .soundFolder = QStringLiteral("Data\\SOUND\\Addtion\\-\\"),
    .promptSound = QStringLiteral("Data\\SOUND\\Addtion\\001.wav"),
    .testScreen = QStringLiteral("Frm_TestAddtionMin"),
    .returnScreen = QStringLiteral("Frm_Main"),
    .places = equationPlaces(),
};

} // namespace course::facts
