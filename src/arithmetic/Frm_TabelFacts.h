// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_Tabel`: the multiplication table lesson.
#include "arithmetic/EquationPlaces.h"

namespace course::facts {

inline const ScreenFacts Frm_Tabel{
    .name = QStringLiteral("Frm_Tabel"),
    .skinFile = QStringLiteral("Tabel.skn"),
    .buttons = QStringList{QStringLiteral("Next"), QStringLiteral("Prev")} + recorderLessonButtons() + numberedNames(QString(), 1, 12),
    .soundFolder = QStringLiteral("Data\\SOUND\\Tabel\\"),
    .testScreen = QStringLiteral("Frm_TestTabel"),
    .returnScreen = QStringLiteral("Frm_Main"),
    .places = equationPlaces(),
};

} // namespace course::facts
