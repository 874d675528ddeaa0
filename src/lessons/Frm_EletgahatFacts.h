// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_Eletgahat`: the directions lesson.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline const ScreenFacts Frm_Eletgahat{
    .name = QStringLiteral("Frm_Eletgahat"),
    .skinFile = QStringLiteral("Eletgahat.skn"),
    .buttons = recorderLessonButtons() + QStringList{QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Left")},
    .dataFile = QStringLiteral("Data\\Etgah.Ved"),
    .soundFolder = QStringLiteral("Data\\SOUND\\ELetgahat\\"),
    .promptSound = QStringLiteral("Data\\SOUND\\ELetgahat\\001.wav"),
    .testScreen = QStringLiteral("Frm_TestEletgahat"),
    .returnScreen = QStringLiteral("Frm_Main"),
    // The word MyLabel(0) and the turning arrows AniGIF1.
    .places = places(QStringLiteral("MyLabel"), {{4275, 3090, 3705, 1545}}) + place(QStringLiteral("AniGIF1"), {6120, 7260, 2880, 2880}),
};

} // namespace course::facts
