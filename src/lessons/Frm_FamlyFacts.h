// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_Famly`: the family lesson.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline const ScreenFacts Frm_Famly{
    .name = QStringLiteral("Frm_Famly"),
    .skinFile = QStringLiteral("Famly.skn"),
    .buttons = recorderLessonButtons() + numberedNames(QStringLiteral("ch"), 1, 6),
    .dataFile = QStringLiteral("Data\\Famly.Ved"),
    .soundFolder = QStringLiteral("Data\\SOUND\\Famly\\"),
    .promptSound = QStringLiteral("Data\\SOUND\\Famly\\001.wav"),
    .testScreen = QStringLiteral("Frm_TestElosra"),
    .returnScreen = QStringLiteral("Frm_Main"),
    .places = places(QStringLiteral("MyLabel"), {{600, 1635, 4155, 2040}}), // the word, MyLabel(0)
};

} // namespace course::facts
