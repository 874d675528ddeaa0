// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws one screen's skin and widget models in design pixels (800 x 600).
#include <QPainter>
#include <functional>
#include <vector>

class QTextLayout;

namespace course {

class Screen;
class Widget;

class StagePainter {
public:
    // `dirty`: the part to paint, in design pixels (empty: all); what lies outside it is
    // not even laid out.
    StagePainter(QPainter& p, qint64 nowMs, QRectF dirty = {}) : p_(p), now_(nowMs), dirty_(dirty) {}
    void paintScreen(Screen& s);
    // A drag in progress: the lifted picture of the source under the pointer, its drag
    // icon, and the drop target (nullptr: none) outlined.
    void paintDrag(const Widget& source, const QImage& lifted, const QPointF& designPos, const Widget* target);
    // What the widget's place on the screen shows (skin artwork included), at the given
    // window scale: the picture a drag lifts off the screen.
    static QImage liftWidget(Screen& s, const Widget& w, double scale, qint64 nowMs);
    // The colour of the screen's background at its edge (the mean of its border pixels):
    // the bars beside the scaled screen take it, so the screen seems to go on.
    static QColor edgeColour(Screen& s);
    // What moves by itself on the screen: each moving area (design pixels) with the time
    // at which it next shows another frame. The stage repaints just these, just then.
    struct MovingArea {
        QRectF rect;
        qint64 nextChangeMs = 0;
        // An animated picture's area holds only what its next frame changes. Woken at or
        // after `followingChangeMs`, a frame went by unpainted: repaint `whole` instead.
        QRectF whole;
        qint64 followingChangeMs = -1;
        QRectF dueRect(qint64 nowMs) const
        {
            return followingChangeMs >= 0 && nowMs >= followingChangeMs ? whole : rect;
        }
    };
    // A widget's rectangle (twips) in design pixels.
    static QRectF designRect(const QRect& twips);
    static constexpr qint64 kPulseFrameMs = 40; // a changed counter swells at 25 frames a second
    static std::vector<MovingArea> movingAreas(Screen& s, qint64 nowMs);

private:
    void paintSkin(Screen& s);
    // Runs `paint` over the dirty area in bands short enough that Qt fills them on this
    // thread (see the definition); once, unclipped, for a whole screen.
    void forEachBand(const std::function<void()>& paint);
    static constexpr int kPoolFillLines = 96; // Qt splits a fill of this many lines
    static constexpr int kBandLines = 24;     // a band's height in device lines: room for clip spans
    void paintWidget(const Widget& w, bool focused = false);
    void paintText(const Widget& w, const QRectF& r, const QString& text);
    void paintGlow(const QTextLayout& layout, const QPointF& origin, const QFont& font, const QColor& color);
    // The glow's reach beyond the glyphs (in parts of the font's pixel size) and its
    // strength next to them (the opacity of its colour there).
    static constexpr double kHoverGlowReach = 0.26, kRestGlowReach = 0.14;
    static constexpr double kHoverGlowStrength = 0.45, kRestGlowStrength = 0.3;
    void paintPicture(const Widget& w, const QRectF& r);
    void paintHighlight(const QRectF& r);

    // Where a widget may draw now, before its glow (design pixels).
    QRectF paintedRect(const Widget& w) const;
    bool touchesDirty(const QRectF& r) const;

    QPainter& p_;
    qint64 now_;
    QRectF dirty_;
};

} // namespace course
