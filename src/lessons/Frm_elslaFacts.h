// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_elsla`: the prayer lesson (ablution and prayer, step by step).
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline const ScreenFacts Frm_elsla{
    .name = QStringLiteral("Frm_elsla"),
    .skinFile = QStringLiteral("Elsala.skn"),
    .buttons = recorderLessonButtons() + QStringList{QStringLiteral("ButNext"), QStringLiteral("ButPrev"), QStringLiteral("Sala"), QStringLiteral("Wodo")},
    .soundFolder = QStringLiteral("Data\\SOUND\\Elsla\\"),
    .pictureFolder = QStringLiteral("Data\\Elsala\\"),
    .testScreen = QStringLiteral("Frm_Test3Elsla"),
    .returnScreen = QStringLiteral("Frm_Main"),
    .places = place(QStringLiteral("MyLabel"), {5010, 1890, 3930, 3765}) + place(QStringLiteral("FXImage1"), {1980, 2130, 2865, 3300}),
};

} // namespace course::facts
