// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `frm_choisegamesgeneral`: the games chooser.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline const ScreenFacts frm_choisegamesgeneral{
    .name = QStringLiteral("frm_choisegamesgeneral"),
    .skinFile = QStringLiteral("Chiose.skn"),
    .buttons = QStringList{QStringLiteral("ButExit")},
    .returnScreen = QStringLiteral("Frm_Main"),
    // The four game pictures FXImage1(0..3), two by two: the first two on the right, top
    // then bottom; the other two on the left.
    .places = places(QStringLiteral("FXImage1"),
                     {{6525, 2153, 2670, 2100}, {6525, 4748, 2670, 2100}, {2805, 2153, 2670, 2100}, {2805, 4748, 2670, 2100}}),
};

} // namespace course::facts
