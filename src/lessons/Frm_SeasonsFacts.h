// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_Seasons`: the seasons lesson.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline const ScreenFacts Frm_Seasons{
    .name = QStringLiteral("Frm_Seasons"),
    .skinFile = QStringLiteral("Seasons.skn"),
    .buttons = recorderLessonButtons() + numberedNames(QStringLiteral("ch"), 1, 4),
    .soundFolder = QStringLiteral("Data\\SOUND\\Fasoel\\"),
    .promptSound = QStringLiteral("Data\\SOUND\\Fasoel\\001.wav"),
    .testScreen = QStringLiteral("Frm_Testseasons"),
    .returnScreen = QStringLiteral("Frm_Main"),
    .places = place(QStringLiteral("MyLabel"), {5490, 6795, 3030, 1245}), // the season's name
};

} // namespace course::facts
