// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_Month`: the months lesson (two calendars, no test of its own).
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline const ScreenFacts Frm_Month{
    .name = QStringLiteral("Frm_Month"),
    .skinFile = QStringLiteral("Year.skn"),
    .buttons = recorderLessonButtons() + QStringList{QStringLiteral("ButHegre"), QStringLiteral("Butmelade")},
    .soundFolder = QStringLiteral("Data\\SOUND\\MOnth\\"),
    .promptSound = QStringLiteral("Data\\SOUND\\MOnth\\001.wav"),
    .returnScreen = QStringLiteral("Frm_Main"),
    // The twelve month labels MyLabel(0..11): three rows filled from right to left, six
    // months, then four, then two.
    .places = places(QStringLiteral("MyLabel"), {{9930, 810, 1575, 840}, {8040, 810, 1590, 840}, {6150, 810, 1620, 840},
                                                 {4155, 810, 1575, 840}, {2175, 810, 1710, 660}, {240, 810, 1875, 840},
                                                 {8055, 2430, 1575, 840}, {6195, 2430, 1545, 840}, {4305, 2430, 1575, 840},
                                                 {2325, 2445, 1590, 840}, {6135, 4155, 1620, 840}, {4305, 4140, 1605, 840}}),
};

} // namespace course::facts
