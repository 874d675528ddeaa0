#pragma once
// Draws one screen's skin and widget models in design pixels (800 x 600).
#include <QPainter>

namespace course {

class Screen;
class Widget;

class StagePainter {
public:
    StagePainter(QPainter& p, qint64 nowMs) : p_(p), now_(nowMs) {}
    void paintScreen(Screen& s);
    void paintDragIcon(const Widget& source, const QPointF& designPos);
    // Whether anything on the screen moves by itself (the stage then repaints on a timer).
    static bool hasAnimation(Screen& s, qint64 nowMs);

private:
    void paintSkin(Screen& s);
    void paintWidget(const Widget& w, bool focused = false);
    void paintText(const Widget& w, const QRectF& r, const QString& text);
    void paintPicture(const Widget& w, const QRectF& r);
    void paintHighlight(const QRectF& r);

    QPainter& p_;
    qint64 now_;
};

} // namespace course
