#pragma once
// What every way out of the program does last: the exit screen, quitting, a script's
// `quit`, SIGTERM or SIGINT. The child's recording is deleted and the single-instance
// lock let go.
namespace course {

void CleanUpBeforeExit();

} // namespace course
