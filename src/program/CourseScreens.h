// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's screens: the folders' tables joined. The navigator makes screens from it,
// the content checker asks it what each screen needs, and the sample-course builder reads
// the facts records for the skins it draws.
#include "shell/screens/ScreenTable.h"

namespace course {

ScreenTable courseScreens();

// Puts the course together: the navigator knows every screen of courseScreens().
void UseCourse();

} // namespace course
