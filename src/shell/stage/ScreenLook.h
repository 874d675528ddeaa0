// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen shows, as its models say it: enough to tell which parts of the stage a
// handler changed, so that the stage repaints those and leaves the rest alone. A timer
// that only starts a narration changes nothing and repaints nothing.
#include "shell/screens/Widget.h"

#include <QRectF>
#include <QStringList>

#include <vector>

namespace course {

class Screen;
struct SkinDocument;

// A widget as the stage last drew it: its look, and what runs on it.
struct WidgetShown {
    const Widget* widget = nullptr;
    WidgetLook look;
    bool animating = false;
    qint64 animationStartMs = 0;
    qint64 pulseEndsAtMs = 0;
    Widget::PulseSign pulseSign = Widget::PulseSign::None;
    qint64 videoFrame = 0; // the media player's frame on show (its cache key)
    bool focused = false;

    bool operator==(const WidgetShown&) const = default;
};

struct ScreenLook {
    const Screen* screen = nullptr;
    const SkinDocument* skin = nullptr;
    QString outline, animation;
    qint64 animationStartMs = 0;
    QString hoverElement, pressedElement;
    QStringList heldElements;
    std::vector<WidgetShown> widgets;

    static ScreenLook of(Screen* s);
};

// The part of the 800 x 600 design that must be repainted to go from showing `before` to
// showing `after`, with room for what is drawn beyond a widget's rectangle (glows, swelling
// counters, text wider than its box): empty when nothing changed, the whole screen when
// the screen, its skin or its set of widgets did.
QRectF changedArea(const ScreenLook& before, const ScreenLook& after);

} // namespace course
