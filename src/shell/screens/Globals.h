// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process-wide variables shared between screens. Plain values on the UI thread.
#include "shell/content/ContentRoot.h"
#include "shell/screens/SharedRandom.h"
#include <QString>
#include <QtGlobal>

namespace course {

extern qint16 LanguageMode;    // 0 at start; start-up sets 1
extern bool SoundBusy;         // true while PlayAfterCurrent waits
extern qint16 RecorderState;   // 0 at start; 1 ready, 2 recording
extern RandomGenerator SharedRandom;

// Back to the values of program start (tests).
void ResetGlobals();

} // namespace course
