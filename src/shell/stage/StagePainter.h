#pragma once
// Draws one screen's skin and widget models in design pixels (800 x 600).
#include <QPainter>

class QTextLayout;

namespace course {

class Screen;
class Widget;

class StagePainter {
public:
    StagePainter(QPainter& p, qint64 nowMs) : p_(p), now_(nowMs) {}
    void paintScreen(Screen& s);
    // A drag in progress: the lifted picture of the source under the pointer, its drag
    // icon, and the drop target (nullptr: none) outlined.
    void paintDrag(const Widget& source, const QImage& lifted, const QPointF& designPos, const Widget* target);
    // What the widget's place on the screen shows (skin artwork included), at the given
    // window scale: the picture a drag lifts off the screen.
    static QImage liftWidget(Screen& s, const Widget& w, double scale, qint64 nowMs);
    // Whether anything on the screen moves by itself (the stage then repaints on a timer).
    static bool hasAnimation(Screen& s, qint64 nowMs);
    // The colour of the screen's background at its edge (the mean of its border pixels):
    // the bars beside the scaled screen take it, so the screen seems to go on.
    static QColor edgeColour(Screen& s);

private:
    void paintSkin(Screen& s);
    void paintWidget(const Widget& w, bool focused = false);
    void paintText(const Widget& w, const QRectF& r, const QString& text);
    void paintGlow(const QTextLayout& layout, const QPointF& origin, const QFont& font, const QColor& color);
    void paintPicture(const Widget& w, const QRectF& r);
    void paintHighlight(const QRectF& r);

    QPainter& p_;
    qint64 now_;
};

} // namespace course
