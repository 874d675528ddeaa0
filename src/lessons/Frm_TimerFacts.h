// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_Timer`: the clock lesson.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline const ScreenFacts Frm_Timer{
    .name = QStringLiteral("Frm_Timer"),
    .skinFile = QStringLiteral("Timer.skn"),
    .buttons = QStringList{QStringLiteral("ButTest"), QStringLiteral("ButExit")},
    .soundFolder = QStringLiteral("Data\\Sound\\Clock\\"),
    .testScreen = QStringLiteral("Frm_TestTime"),
    .returnScreen = QStringLiteral("Frm_Main"),
    // The clock face, the hour and minute boxes with their spinners, and the ten example
    // clocks: even ones in the right column, odd ones in the left, five rows.
    .places = place(QStringLiteral("Picture1"), {1875, 1770, 3645, 3270}) + place(QStringLiteral("TxtHouer"), {4140, 7050, 780, 645}) +
              place(QStringLiteral("txtmin"), {2790, 7050, 780, 645}) + place(QStringLiteral("UpDown2"), {4950, 7050, 255, 660}) +
              place(QStringLiteral("UpDown1"), {3630, 7050, 255, 660}) +
              places(QStringLiteral("FXImage1"), {{9975, 645, 1530, 1470}, {8355, 645, 1530, 1470}, {9975, 2205, 1530, 1470},
                                                  {8355, 2205, 1530, 1470}, {9975, 3765, 1530, 1470}, {8355, 3765, 1530, 1470},
                                                  {9975, 5325, 1530, 1470}, {8355, 5325, 1530, 1470}, {9975, 6870, 1530, 1470},
                                                  {8355, 6870, 1530, 1470}}),
};

} // namespace course::facts
