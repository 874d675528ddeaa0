// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGTERM, SIGINT, SIGHUP (the session closing) and SIGQUIT reach the program as an
// ordinary event: the handler runs on the user-interface thread from the event loop (also
// inside a nested wait), never inside the signal itself.
#include <functional>

namespace course {

// Catches the signals from now on; each waits until a handler is installed. Call before
// taking anything a stop must give back (the single-copy lock), so that no signal in
// between ends the process past the clean-up.
void CatchTerminationSignals();

// Installs the handler; `onSignal` gets the signal number, also of a signal caught
// earlier. Call once, after the application object exists.
void HandleTerminationSignals(std::function<void(int signal)> onSignal);

// The display going away (the X server or the Wayland compositor ends, the session is
// lost) ends the program from inside Qt, past every handler of ours: `cleanUp` runs then,
// before the process goes. Call once, after the application object exists.
void CleanUpWhenTheDisplayGoes(void (*cleanUp)());

} // namespace course
