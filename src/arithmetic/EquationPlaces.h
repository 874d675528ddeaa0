// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The places (twips) of the equation's frames `Picture2(0..2)` on the addition, subtraction
// and multiplication lessons: first operand on the left, second on the right, the result
// below. Each number label fills its frame; the skins draw their panels there.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

inline Places equationPlaces()
{
    return places(QStringLiteral("Picture2"), {{2700, 1350, 2250, 1800}, {7050, 1350, 2250, 1800}, {4875, 4350, 2250, 1800}});
}

} // namespace course::facts
