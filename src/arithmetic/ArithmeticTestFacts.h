#pragma once
// The facts of the three typed-answer tests: `Frm_TestTabel` (multiplication),
// `FRm_TestAddtion` (addition) and `Frm_TestAddtionMin` (subtraction).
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

inline QStringList arithmeticTestButtons() { return {QStringLiteral("Butok"), QStringLiteral("ButExit")}; }

inline const ScreenFacts Frm_TestTabel{
    .name = QStringLiteral("Frm_TestTabel"),
    .skinFile = QStringLiteral("TestTabel.skn"),
    .buttons = arithmeticTestButtons(),
    .promptSound = QStringLiteral("Data\\Sound\\games\\393.wav"),
    .returnScreen = QStringLiteral("Frm_Tabel"),
    .places = arithmeticTestPlaces(false),
};

inline const ScreenFacts FRm_TestAddtion{
    .name = QStringLiteral("FRm_TestAddtion"),
    .skinFile = QStringLiteral("TestEAddtion.skn"),
    .buttons = arithmeticTestButtons(),
    .promptSound = QStringLiteral("Data\\Sound\\games\\393.wav"),
    .returnScreen = QStringLiteral("Frm_Addtion"),
    .places = arithmeticTestPlaces(false),
};

inline const ScreenFacts Frm_TestAddtionMin{
    .name = QStringLiteral("Frm_TestAddtionMin"),
    .skinFile = QStringLiteral("-TestEAddtion.skn"),
    .buttons = arithmeticTestButtons(),
    .promptSound = QStringLiteral("Data\\Sound\\games\\393.wav"),
    .returnScreen = QStringLiteral("Frm_AdditionMin"),
    .places = arithmeticTestPlaces(true),
};

} // namespace course::facts
