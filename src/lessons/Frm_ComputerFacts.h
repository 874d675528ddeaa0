// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_Computer`: the computer lesson (no test).
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

// Frm_Computer reads its items from dataFile under DataRoot, and its places hold only the two
// labels Txt1 and Txt2. Its buttons include recording and paging but no "ButTest", so the lesson
// has no test.
inline const ScreenFacts Frm_Computer{
    .name = QStringLiteral("Frm_Computer"),
    .skinFile = QStringLiteral("Computer.skn"),
    .buttons = QStringList{QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound"), QStringLiteral("Next"), QStringLiteral("Prev")},
    .dataFile = QStringLiteral("Data\\Computer.Ved"),
    .soundFolder = QStringLiteral("Data\\Sound\\Computer\\"),
    .returnScreen = QStringLiteral("Frm_Main"),
    .places = place(QStringLiteral("Txt1"), {4605, 6210, 3465, 840}) + place(QStringLiteral("Txt2"), {3615, 1305, 5565, 3195}),
};

} // namespace course::facts
