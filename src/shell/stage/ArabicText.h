// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arabic faces and label styling.
#include <QColor>
#include <QFont>
#include <QString>

namespace course {

class Widget;
struct FontSpec;

// Maps the content's Windows faces ("Simplified Arabic", "Arabic Transparent",
// "Times New Roman") onto the Arabic faces shipped by the system (Amiri, Noto Naskh
// Arabic), so nothing depends on the user's font configuration. Call once after the
// application object exists.
void InstallFontSubstitutions();

// StyleArabicLabel(label, size, bold, colour).
void StyleArabicLabel(Widget& label, qint16 size, bool bold, const QColor& colour);

// The QFont for a widget font at a pixel scale (1 pt = 4/3 design pixels).
QFont fontFor(const FontSpec& spec, double designPixelsPerPoint = 4.0 / 3.0);

} // namespace course
