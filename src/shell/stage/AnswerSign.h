// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sign a quiz counter shows as its count changes, so that a child who hears nothing
// still sees the verdict: a star bursting behind a right answer's count; a soft rose glow
// behind a wrong answer's count while the count shakes gently. Each frame follows from
// how far the counter's pulse has gone alone, so a moment of the clock always looks the
// same, and nothing is left to stop when the pulse is over.
#include "shell/screens/Widget.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace course {

// Where the sign of a counter whose box is `box` may draw (design pixels); empty for none.
QRectF answerSignReach(const QRectF& box, Widget::PulseSign sign);
// What shows behind the count (drawn in `count`) at `progress` (0 to 1) of its pulse.
void paintAnswerSignBehind(QPainter& p, const QRectF& box, Widget::PulseSign sign, double progress, const QColor& count);
// How far (design pixels, sideways) the count stands from its place at `progress`.
double answerSignShift(const QRectF& box, Widget::PulseSign sign, double progress);

} // namespace course
