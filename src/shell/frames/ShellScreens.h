// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shell's own screens: start-up, splash, film, menu, help, goodbye and the sound host.
#include "shell/screens/ScreenTable.h"

namespace course {

ScreenTable shellScreens();

} // namespace course
