// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A widget's text laid out as the stage draws it. The stage paints from it, and the sample
// course's layout check measures with it, so both see the same lines in the same places.
#include <QRectF>
#include <QString>
#include <QTextLayout>

namespace course {

struct WidgetLook;

// The text as shown: read right to left, digits take their Arabic-Indic shapes (the
// stored text keeps ASCII).
QString shownDigits(const QString& stored, bool rightToLeft);

// Lays `layout` (its text and font set) out in `box` (design pixels) with the widget's
// alignment, wrapping and direction, and returns where to draw it. A line wider than the
// box (no wrapping) overflows evenly as the alignment says. Centred text whose glyphs would
// run past the box's top or bottom (the line's height is the font's, not the glyphs') is
// moved so that they stay inside, or centred on the box when they are taller.
QPointF layOutText(QTextLayout& layout, const QRectF& box, const WidgetLook& look);

// Where the glyphs of a laid-out text land, relative to its drawing origin.
QRectF inkOf(const QTextLayout& layout);

} // namespace course
