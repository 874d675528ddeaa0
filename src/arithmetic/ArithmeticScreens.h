// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic folder's screens: sums, the multiplication table, shapes, ordering and
// their tests.
#include "shell/screens/ScreenTable.h"

namespace course {

ScreenTable arithmeticScreens();

} // namespace course
