#pragma once
// SIGTERM and SIGINT reach the program as an ordinary event: the handler runs on the
// user-interface thread from the event loop (also inside a nested wait), never inside the
// signal itself.
#include <functional>

namespace course {

// Installs the handlers; `onSignal` gets the signal number. Call once, after the
// application object exists.
void HandleTerminationSignals(std::function<void(int signal)> onSignal);

} // namespace course
