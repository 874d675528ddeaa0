// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens/Globals.h"

namespace course {

qint16 LanguageMode = 0;
bool SoundBusy = false;
qint16 RecorderState = 0;
RandomGenerator SharedRandom;

// Also clears DataRoot and puts SharedRandom back to its starting state, along with the flags.
void ResetGlobals()
{
    DataRoot.clear();
    LanguageMode = 0;
    SoundBusy = false;
    RecorderState = 0;
    SharedRandom.resetToStart();
}

} // namespace course
