// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_word`: the words lesson.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline const ScreenFacts Frm_word{
    .name = QStringLiteral("Frm_word"),
    .skinFile = QStringLiteral("Word.skn"),
    .buttons = recorderLessonButtons() + QStringList{QStringLiteral("ButNext"), QStringLiteral("ButPrev")},
    .dataFile = QStringLiteral("Data\\Words.Ved"),
    .soundFolder = QStringLiteral("Data\\SOUND\\Word\\"),
    .promptSound = QStringLiteral("Data\\SOUND\\Word\\001.wav"),
    .testScreen = QStringLiteral("Frm_TestWord"),
    .returnScreen = QStringLiteral("Frm_Main"),
    // The two words side by side, the first on the right as Arabic is read; the recorder's
    // microphone `picmic` stands in its usual place.
    .places = {
        {QStringLiteral("MyWord"), 0, QRect(6300, 2100, 5100, 1950)},
        {QStringLiteral("MyWord"), 1, QRect(600, 2100, 5100, 1950)},
    },
};

} // namespace course::facts
