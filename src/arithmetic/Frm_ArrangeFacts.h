// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_Arrange`: the arrange lesson.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline const ScreenFacts Frm_Arrange{
    .name = QStringLiteral("Frm_Arrange"),
    .skinFile = QStringLiteral("Arrange.skn"),
    .buttons = QStringList{QStringLiteral("Next"), QStringLiteral("Prev")} + recorderLessonButtons() + numberedNames(QString(), 1, 10),
    .soundFolder = QStringLiteral("Data\\SOUND\\Arrange\\"),
    .pictureFolder = QStringLiteral("Data\\Arrange\\"),
    .promptSound = QStringLiteral("Data\\SOUND\\Arrange\\001.wav"),
    .testScreen = QStringLiteral("Frm_TestArrange"),
    .returnScreen = QStringLiteral("Frm_Main"),
    .places = place(QStringLiteral("FXImage1"), {3600, 990, 4800, 3600}), // the picture
};

} // namespace course::facts
