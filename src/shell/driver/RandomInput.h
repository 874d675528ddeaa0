// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random input for soak runs (`monkey` in a script): what a child bashing at the course
// does, as script lines for the screen on display.
#include <QString>
#include <random>

namespace course {

// One input for the screen on display: "press B", "click W", "drag A B", "hover W" or
// "key K"; "" when nothing is on display. Never the main menu's "ButExit": a soak run
// stays in the course instead of ending it.
QString RandomInputLine(std::mt19937& random);

} // namespace course
