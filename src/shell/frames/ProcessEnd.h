// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every way out of the program does last: the exit screen, quitting, a script's
// `quit`, a signal to stop, the display going away. The child's recording is deleted and
// the single-instance lock let go.
namespace course {

void CleanUpBeforeExit();
// Deletes the recording and what a save of it cut short left beside it: at start, so a
// child never hears the voice an earlier run left behind (a crash, a power cut, SIGKILL).
void RemoveRecordings();

} // namespace course
