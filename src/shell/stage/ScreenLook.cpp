// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/ScreenLook.h"

#include "platform/MediaPlayerDevice.h"
#include "shell/screens/Screen.h"
#include "shell/content/SkinFile.h"
#include "shell/stage/AnswerSign.h"
#include "shell/stage/StagePainter.h"

#include <algorithm>

namespace course {

namespace {

// The 800×600 design screen; changedArea returns it whole when a change cannot be narrowed down.
const QRectF kScreen(0, 0, 800, 600);

// Copies everything a paint depends on, so two snapshots compare by value; a media player adds its
// current frame's cache key, so a new video frame makes the widget differ.
WidgetShown shownOf(const Widget& w, const Widget* focus)
{
    WidgetShown l;
    l.widget = &w;
    l.look = w;
    l.animating = w.isAnimating();
    l.animationStartMs = w.animationStartMs();
    l.pulseEndsAtMs = w.pulseEndsAtMs();
    l.pulseSign = w.pulseSign();
    if (w.kind == WidgetKind::MediaPlayer && w.mediaPlayer)
        l.videoFrame = w.mediaPlayer->frame().cacheKey();
    // Only the focused text box carries the flag, so moving focus changes the shown state of the
    // box it leaves and of the box it enters.
    l.focused = &w == focus;
    return l;
}

bool showsText(const WidgetShown& l)
{
    switch (l.widget->kind) {
    case WidgetKind::EffectLabel:
    case WidgetKind::PlainLabel: return !l.look.caption().isEmpty();
    case WidgetKind::TextBox: return !l.look.text().isEmpty();
    default: return false;
    }
}

// Where a widget may have drawn, in design pixels.
QRectF reach(const WidgetShown& l)
{
    if (!l.look.visible)
        return {};
    const QRectF r = StagePainter::designRect(l.look.geometry);
    // A glow, or a counter swelling by a third around its centre.
    const double dx = std::max(4.0, r.width() / 6), dy = std::max(4.0, r.height() / 6);
    QRectF area = r.adjusted(-dx, -dy, dx, dy) | answerSignReach(r, l.pulseSign);
    if (showsText(l)) {
        // A line wider than its box overflows it sideways, a text taller than its box
        // above and below: the screen's width, and two lines each way.
        const double line = l.look.font.size * 4.0 / 3.0 * 1.5;
        area = QRectF(0, area.top() - 2 * line, kScreen.width(), area.height() + 4 * line);
    }
    return area;
}

QStringList elementsInPlay(const ScreenLook& l)
{
    // The skin elements whose picture depends on state: the held, the hovered and the pressed;
    // changedArea skips the empty names.
    QStringList names = l.heldElements;
    names << l.hoverElement << l.pressedElement;
    return names;
}

} // namespace

ScreenLook ScreenLook::of(Screen* s)
{
    ScreenLook look;
    look.screen = s;
    // A null screen gives a look with no skin and no widgets, which differs from any real screen's
    // look through the screen pointer.
    if (!s)
        return look;
    const SkinState& skin = s->skin();
    look.skin = skin.document.get();
    look.outline = skin.outlineElement;
    look.animation = skin.animation;
    look.animationStartMs = skin.animationStartMs;
    look.hoverElement = skin.hoverElement;
    look.pressedElement = skin.pressedElement;
    look.heldElements = skin.heldElements;
    const Widget* focus = s->focusedTextBox();
    const std::vector<Widget*> all = s->widgets();
    look.widgets.reserve(all.size());
    for (const Widget* w : all)
        look.widgets.push_back(shownOf(*w, focus));
    return look;
}

QRectF changedArea(const ScreenLook& before, const ScreenLook& after)
{
    // A change to the screen, its skin, outline or animation, or to the widget count, may touch
    // anything, so the whole screen is repainted.
    if (before.screen != after.screen || before.skin != after.skin || before.outline != after.outline
        || before.animation != after.animation || before.animationStartMs != after.animationStartMs
        || before.widgets.size() != after.widgets.size())
        return kScreen;
    QRectF area;
    if (before.hoverElement != after.hoverElement || before.pressedElement != after.pressedElement
        || before.heldElements != after.heldElements) {
        // The buttons whose picture may have changed; a pressed caption moves by (1, 2).
        const SkinDocument* doc = after.skin;
        // Both the old and the new elements count, so a button that loses hover is redrawn as well
        // as the one that gains it; the padding of 4 covers the caption's (1, 2) shift.
        for (const QString& name : elementsInPlay(before) + elementsInPlay(after))
            if (const SkinElement* e = doc && !name.isEmpty() ? doc->element(name) : nullptr)
                area |= QRectF(e->rect).adjusted(-4, -4, 4, 4);
    }
    for (size_t i = 0; i < after.widgets.size(); ++i) {
        const WidgetShown& was = before.widgets[i];
        const WidgetShown& is = after.widgets[i];
        // Widgets are matched by position, so a different widget at the same index gets the whole
        // screen repainted.
        if (was.widget != is.widget)
            return kScreen;
        if (!(was == is))
            area |= reach(was) | reach(is);
    }
    // Clipped to the screen, since reach can run past its edges; an empty area becomes a null
    // rect, meaning nothing to repaint.
    return area.isEmpty() ? QRectF() : area & kScreen;
}

} // namespace course
