// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/AnswerSign.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace course {

namespace {
// Sizes are in units of the counter's smaller side, so the sign grows with the counter.
constexpr double kStarRadius = 0.8;     // the star at its full size
constexpr double kStarOvershoot = 1.1;  // it springs a little past that first
constexpr double kSparkFrom = 0.45, kSparkTravel = 1.0, kSparkSize = 0.17;
constexpr int kSparks = 8;
constexpr double kShakeSwing = 0.16; // the count's widest swing to either side
constexpr int kShakeSwings = 3;      // to and fro three times
constexpr double kGlowRadius = 0.9;

double unit(const QRectF& box) { return std::min(box.width(), box.height()); }

double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }

double easeOut(double x) { return 1 - (1 - x) * (1 - x); }

// Rises past 1 and settles back on it: a spring.
double easeOutBack(double x)
{
    const double c = 1.70158;
    return 1 + (c + 1) * std::pow(x - 1, 3) + c * std::pow(x - 1, 2);
}

QPainterPath star(const QPointF& centre, double outer, double inner, double turnDegrees)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = (turnDegrees - 90 + i * 36) * M_PI / 180;
        const double radius = i % 2 ? inner : outer;
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * radius;
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

// The star's colours from its middle out, and its edge: pale gold behind a dark count,
// deep orange behind a light one, so the count always reads on it.
struct StarColours {
    QColor middle, between, rim, edge;
};
StarColours starColours(const QColor& count)
{
    if (qGray(count.rgb()) > 150)
        return {QColor(255, 175, 40), QColor(240, 135, 10), QColor(215, 95, 0), QColor(160, 60, 0)};
    return {QColor(255, 250, 190), QColor(255, 220, 60), QColor(255, 175, 0), QColor(215, 110, 0)};
}

void paintStarBurst(QPainter& p, const QRectF& box, double progress, const QColor& count)
{
    const double u = unit(box);
    const QPointF c = box.center();
    const double grow = clamp01(progress / 0.3);
    const double outer = kStarRadius * u * easeOutBack(grow);
    // Whole at first, fading over the last two fifths.
    const double fade = progress < 0.6 ? 1 : 1 - (progress - 0.6) / 0.4;
    p.save();
    p.setOpacity(fade);
    // Sparks fly outwards and shrink.
    const double travel = u * (kSparkFrom + kSparkTravel * easeOut(progress));
    const double spark = u * kSparkSize * (1 - 0.6 * progress);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < kSparks; ++i) {
        const double a = (22.5 + i * 360.0 / kSparks) * M_PI / 180;
        p.setBrush(i % 2 ? QColor(255, 150, 20) : QColor(255, 215, 40));
        p.drawPath(star(c + QPointF(std::cos(a), std::sin(a)) * travel, spark, spark * 0.45, 0));
    }
    if (outer > 0) {
        const StarColours colours = starColours(count);
        QRadialGradient fill(c, outer);
        fill.setColorAt(0, colours.middle);
        fill.setColorAt(0.55, colours.between);
        fill.setColorAt(1, colours.rim);
        p.setBrush(fill);
        p.setPen(QPen(colours.edge, std::max(1.0, u * 0.04), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // It turns into place as it springs open.
        p.drawPath(star(c, outer, outer * 0.5, -72 * (1 - grow) + 12 * progress));
    }
    p.restore();
}

void paintSoftGlow(QPainter& p, const QRectF& box, double progress)
{
    const double radius = kGlowRadius * unit(box);
    QColor rose(235, 60, 70, int(200 * std::sin(M_PI * progress)));
    QColor clear = rose;
    clear.setAlpha(0);
    QRadialGradient glow(box.center(), radius);
    glow.setColorAt(0, rose);
    glow.setColorAt(0.5, QColor(rose.red(), rose.green(), rose.blue(), rose.alpha() * 3 / 4));
    glow.setColorAt(1, clear);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(box.center(), radius, radius);
    p.restore();
}
} // namespace

QRectF answerSignReach(const QRectF& box, Widget::PulseSign sign)
{
    const double u = unit(box);
    double half = 0; // of a square around the centre
    switch (sign) {
    case Widget::PulseSign::None: return {};
    case Widget::PulseSign::Star:
        half = std::max(kStarRadius * kStarOvershoot, kSparkFrom + kSparkTravel + kSparkSize) * u;
        break;
    case Widget::PulseSign::Shake: half = kGlowRadius * u; break;
    }
    const QRectF around(box.center() - QPointF(half, half), QSizeF(2 * half, 2 * half));
    // A shaking count, swollen by up to a third, swings sideways; a pixel more all round
    // for smoothing.
    const double swing = sign == Widget::PulseSign::Shake ? kShakeSwing * u : 0;
    const QRectF swollen = box.adjusted(-box.width() / 6 - swing, -box.height() / 6, box.width() / 6 + swing, box.height() / 6);
    return (around | swollen).adjusted(-1, -1, 1, 1);
}

void paintAnswerSignBehind(QPainter& p, const QRectF& box, Widget::PulseSign sign, double progress, const QColor& count)
{
    if (progress < 0 || progress >= 1)
        return;
    if (sign == Widget::PulseSign::Star)
        paintStarBurst(p, box, progress, count);
    else if (sign == Widget::PulseSign::Shake)
        paintSoftGlow(p, box, progress);
}

double answerSignShift(const QRectF& box, Widget::PulseSign sign, double progress)
{
    if (sign != Widget::PulseSign::Shake || progress < 0 || progress >= 1)
        return 0;
    // Dies away as it swings, so it comes to rest in its place.
    return kShakeSwing * unit(box) * std::sin(2 * M_PI * kShakeSwings * progress) * (1 - progress);
}

} // namespace course
