// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_TestShape`: the shapes test.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline const ScreenFacts Frm_TestShape{
    .name = QStringLiteral("Frm_TestShape"),
    .skinFile = QStringLiteral("TestShapes.skn"),
    .buttons = QStringList{QStringLiteral("ButExit")} + numberedNames(QStringLiteral("Sh"), 1, 7),
    .dataFile = QStringLiteral("Data\\Games\\TestShape\\Shape.Ved"),
    .promptSound = QStringLiteral("Data\\Sound\\games\\391.wav"),
    .returnScreen = QStringLiteral("Frm_Shape"),
    .places = {
        {QStringLiteral("MyWord"), 0, QRect(3000, 5700, 6000, 1800)}, // the name of the shape asked for
        {QStringLiteral("FXLabel1"), -1, QRect(9150, 6000, 2550, 1050)},
        {QStringLiteral("true_ansuer"), -1, QRect(450, 5880, 900, 600)},
        {QStringLiteral("false_ansuer"), -1, QRect(450, 6840, 900, 600)},
    },
};

} // namespace course::facts
