// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a widget draws from: every property the stage's painter reads, in one record. A
// widget is one, so cloning copies it whole and the repaint comparison compares it whole;
// a property the painter starts to read goes here, and neither can forget it.
#include "shell/content/Picture.h"

#include <QColor>
#include <QLineF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace course {

struct FontSpec {
    QString face = QStringLiteral("Simplified Arabic");
    double size = 12; // points
    bool bold = false;
    bool operator==(const FontSpec&) const = default;
};

// One stroke on a picture box, in twips relative to the box.
struct DrawOp {
    enum Kind { Line, Circle } kind = Line;
    QLineF line;      // Line
    QPointF centre;   // Circle
    double radius = 0;
    QColor color;
    int width = 1;    // pixels
    bool operator==(const DrawOp&) const = default;
};
// The stage edges every line stroke with this dark rim, a pixel each side, so that a light
// stroke (the clock's cyan and yellow hands) reads on a light picture too.
inline const QColor kStrokeEdge{25, 25, 35};
inline constexpr int kStrokeEdgeWidth = 1; // pixels, each side

struct WidgetLook {
    bool visible = true;
    QRect geometry; // twips: left, top, width, height
    FontSpec font;
    QColor foreColor = Qt::black;
    QColor backColor;              // invalid: transparent
    QColor highlightColor;         // effect labels: drives a glow around the text; invalid = none
    int alignment = Qt::AlignCenter;
    // Right-to-left reading: read and drawn from the right, digits in Arabic-Indic shapes
    // (the text itself keeps its ASCII digits).
    bool rightToLeft = false;
    bool wordWrap = true;
    int highlight = 0;             // effect image: 0 plain, any other value highlighted
    bool stretch = false;          // false: keep aspect, centred
    // Picture box strokes, kept as shapes in twips, so the stage draws them sharp at any
    // window size and they survive every repaint.
    std::vector<DrawOp> drawing;
    // List box.
    QStringList items;
    int listIndex = -1;

    QString caption() const { return caption_; }
    QString text() const { return text_; }
    Picture picture() const { return picture_; }

    bool operator==(const WidgetLook&) const = default;

protected:
    // Set through the widget, which raises its events on a change.
    QString caption_, text_;
    Picture picture_;
};

} // namespace course
