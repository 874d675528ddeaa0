// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equation of the arithmetic lessons: three white frames `Picture2(0..2)` holding the
// number labels `Num1` (left), `Num2` (right, read first) and `Num3` (the result, centred
// below), each showing "1" at design.
#include "shell/screens/ScreenFacts.h"
#include "shell/screens/Widget.h"

namespace course {

class Design;
class Screen;

struct EquationLook {
    FontSpec operandFont, resultFont;
    QColor operandColour, resultColour;
};

void AddEquationWidgets(Design& d, const ScreenFacts& facts, const EquationLook& look);

// The number a label shows, as the screens read their own texts back.
qint16 LabelNumber(Screen& s, const QString& label);

} // namespace course
