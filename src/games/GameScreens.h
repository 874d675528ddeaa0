// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The games folder's screens: the games chooser and one quiz per row of each family.
#include "shell/screens/ScreenTable.h"

namespace course {

ScreenTable gameScreens();

} // namespace course
