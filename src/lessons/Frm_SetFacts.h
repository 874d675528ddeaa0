// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_Set`: the songs.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

// No sounds or prompt are declared here. The songs come from the index file, whose SwfName entries
// name the movies under pictureFolder. The two places put the movie above its title label, and
// only the three stepping and exit buttons are listed.
inline const ScreenFacts Frm_Set{
    .name = QStringLiteral("Frm_Set"),
    .skinFile = QStringLiteral("Set.skn"),
    .buttons = QStringList{QStringLiteral("ButExit"), QStringLiteral("ButNext"), QStringLiteral("ButPrev")},
    .dataFile = QStringLiteral("Data\\Set\\Index.Ved"),
    .pictureFolder = QStringLiteral("Data\\Set\\"),
    .returnScreen = QStringLiteral("Frm_Main"),
    .places = {
        {QStringLiteral("ShockwaveFlash1"), -1, QRect(2925, 1035, 6000, 4110)},
        {QStringLiteral("labelword"), -1, QRect(4410, 6195, 3015, 720)},
    },
};

} // namespace course::facts
