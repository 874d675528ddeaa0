// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the course keeps for the whole process outside the screens' own members, put
// back as at program start in one call: the platform's devices and clock, the screens, the
// design's variables, the sound log, the INI cache and the warnings already given, the
// start-up choices, the recording's path and the handlers the program installs. Test
// fixtures call it between tests. Caches of what never changes (drawn design pictures,
// decoded skins and pictures checked against their files, colour tables) and what is made
// once per process (the real clock, the web engine, the media library) are left as they are.
namespace course {

void ResetProcessState();

} // namespace course
