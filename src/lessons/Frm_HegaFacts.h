// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_Hega`: the alphabet lesson.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline const ScreenFacts Frm_Hega{
    .name = QStringLiteral("Frm_Hega"),
    .skinFile = QStringLiteral("Hega.skn"),
    .buttons = recorderLessonButtons() + numberedNames(QStringLiteral("Ch"), 1, 28),
    .dataFile = QStringLiteral("Data\\Hega.Ved"),
    .soundFolder = QStringLiteral("Data\\SOUND\\Hega\\"),
    .promptSound = QStringLiteral("Data\\SOUND\\Hega\\001.wav"),
    .testScreen = QStringLiteral("Frm_TestHega"),
    .returnScreen = QStringLiteral("Frm_Main"),
    // Words read right to left: word 1 on the right, each word under its picture. The
    // recorder's microphone `picmic` stands in its usual place.
    .places = {
        {QStringLiteral("MyLabel"), 0, QRect(9150, 900, 2550, 2250)},
        {QStringLiteral("MyWord"), 0, QRect(6150, 2940, 2700, 750)},
        {QStringLiteral("MyWord"), 1, QRect(3300, 2940, 2700, 750)},
        {QStringLiteral("MyWord"), 2, QRect(450, 2940, 2700, 750)},
        {QStringLiteral("AniGIF1"), 0, QRect(6300, 930, 2400, 1920)},
        {QStringLiteral("AniGIF1"), 1, QRect(3450, 930, 2400, 1920)},
        {QStringLiteral("AniGIF1"), 2, QRect(600, 930, 2400, 1920)},
        {QStringLiteral("AniGIF6"), -1, QRect(9750, 3390, 1500, 1050)},
    },
};

} // namespace course::facts
