// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_Shape`: the shapes lesson.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline const ScreenFacts Frm_Shape{
    .name = QStringLiteral("Frm_Shape"),
    .skinFile = QStringLiteral("Shapes.skn"),
    .buttons = recorderLessonButtons() + numberedNames(QStringLiteral("Sh"), 1, 7),
    .dataFile = QStringLiteral("Data\\Shape.Ved"),
    .soundFolder = QStringLiteral("Data\\SOUND\\Shape\\"),
    .promptSound = QStringLiteral("Data\\SOUND\\Shape\\001.wav"),
    .testScreen = QStringLiteral("Frm_TestShape"),
    .returnScreen = QStringLiteral("Frm_Main"),
    .places = places(QStringLiteral("MyWord"), {{3000, 5700, 6000, 1800}}), // the shape's name
};

} // namespace course::facts
