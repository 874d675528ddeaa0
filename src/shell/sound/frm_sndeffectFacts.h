// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `frm_sndeffect`, the hidden host of the sound player: the background loop
// and the sounds every screen shares.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline const ScreenFacts frm_sndeffect{
    .name = QStringLiteral("frm_sndeffect"),
    .soundFolder = QStringLiteral("Data\\soundeffect\\"),
};

inline QString backgroundLoop() { return frm_sndeffect.soundFolder + QStringLiteral("back.wav"); }
inline QString leavingSound() { return frm_sndeffect.soundFolder + QStringLiteral("retuern.wav"); }
inline QString rightAnswerSound() { return frm_sndeffect.soundFolder + QStringLiteral("True.wav"); }
inline QString wrongAnswerSound() { return frm_sndeffect.soundFolder + QStringLiteral("False.wav"); }

} // namespace course::facts
