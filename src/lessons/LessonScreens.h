// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lessons folder's screens: the lessons, their spelling games.
#include "shell/screens/ScreenTable.h"

namespace course {

ScreenTable lessonScreens();

} // namespace course
