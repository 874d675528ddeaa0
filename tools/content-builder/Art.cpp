// SPDX-License-Identifier: GPL-3.0-or-later
#include "Art.h"
#include <QFontMetricsF>
#include <QHash>
#include <QPainterPath>
#include <QtMath>
#include <functional>

namespace {

// Drawing helper on the 100 x 100 design box: filled shapes with a darker outline.
struct D {
    // The painter every helper draws with; D only borrows it, so a D must not outlive the painter
    // or the save/restore it is used inside.
    QPainter& p;
    // Animation frame passed in by drawSubject; subjects that animate read it as frame % 2 or as a
    // rotation step, and still pictures get 0.
    int frame;
    // Every filled-shape helper calls this first, so each shape sets its own brush and pen and
    // none inherits the previous shape's. An outline of 0 or less draws no pen; otherwise the pen
    // is the fill colour darkened by 175 with round joins.
    void fill(QColor c, double outline = 1.6)
    {
        p.setBrush(c);
        p.setPen(outline > 0 ? QPen(c.darker(175), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : Qt::NoPen);
    }
    // Ellipse by centre and radii, so it spans 2*rx by 2*ry: e(50, 56, 30, 28) covers x 20 to 80
    // and y 28 to 84.
    void e(double cx, double cy, double rx, double ry, QColor c, double o = 1.6) { fill(c, o); p.drawEllipse(QPointF(cx, cy), rx, ry); }
    // Rounded rectangle by corner and size, one corner radius for both axes, in design units.
    void r(double x, double y, double w, double h, double rad, QColor c, double o = 1.6)
    {
        fill(c, o);
        p.drawRoundedRect(QRectF(x, y, w, h), rad, rad);
    }
    // Closed polygon; the braced points are copied into a QList to build the QPolygonF.
    void poly(std::initializer_list<QPointF> pts, QColor c, double o = 1.6)
    {
        fill(c, o);
        p.drawPolygon(QPolygonF(QList<QPointF>(pts)));
    }
    void path(const QPainterPath& pp, QColor c, double o = 1.6) { fill(c, o); p.drawPath(pp); }
    // Only the pen is set, which is all a line uses; round caps extend each end by half the width.
    void line(double x1, double y1, double x2, double y2, double w, QColor c)
    {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    // Angles are degrees from three o'clock, counter-clockwise, and Qt takes sixteenths of a
    // degree, hence the factor 16: a start of 200 becomes 3200. The brush is cleared so the arc is
    // a stroke, not a filled pie.
    void arc(double cx, double cy, double rx, double ry, double start, double span, double w, QColor c)
    {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), int(start * 16), int(span * 16));
    }
    // Three layers scaled by s: a white eyeball a little taller than wide, a dark pupil lowered by
    // 0.2*s, and a white glint up and to the right.
    void eye(double cx, double cy, double s = 3)
    {
        e(cx, cy, s, s * 1.1, Qt::white, 0.8);
        e(cx, cy + s * 0.2, s * 0.55, s * 0.6, QColor(30, 30, 40), 0);
        e(cx + s * 0.25, cy - s * 0.1, s * 0.2, s * 0.2, Qt::white, 0);
    }
    // Sweeps 200 to 340 degrees, the lower part of an ellipse centred w*0.5 above the point, so
    // its lowest point is 0.2*w below it: smile(50, 67, 5) centres the ellipse at 64.5 and bottoms
    // out at 68.
    void smile(double cx, double cy, double w) { arc(cx, cy - w * 0.5, w, w * 0.7, 200, 140, 1.6, QColor(90, 30, 30)); }
    // Two translucent pink ovals (alpha 150) at cx - dx and cx + dx, without outline.
    void cheeks(double cx, double cy, double dx) { e(cx - dx, cy, 3, 2, QColor(255, 150, 160, 150), 0); e(cx + dx, cy, 3, 2, QColor(255, 150, 160, 150), 0); }
    // Single line centred in the rectangle at a fixed size; unlike drawArabic it neither wraps nor
    // shrinks to fit.
    void text(const QRectF& rc, const QString& t, QColor c, double px)
    {
        p.setFont(arabicFont(px));
        p.setPen(c);
        p.drawText(rc, Qt::AlignCenter, t);
    }
};

// Skin, brown and dark-outline colours shared by the figures, stems, tails and whiskers below.
const QColor kSkin(247, 205, 165), kBrown(150, 95, 50), kDark(60, 50, 50);

// ---- animals -----------------------------------------------------------------------
struct Face {
    // subjects() fills a Face with positional braces in member order (fur, inner, ears, mane,
    // stripes, whiskers, snout, wool, spots), so reordering or inserting members changes every
    // animal built there.
    QColor fur, inner = QColor(255, 220, 200);
    enum Ears { Round, Pointy, Long, Floppy, Big, Horns, None } ears = Round;
    bool mane = false, stripes = false, whiskers = false, snout = false, wool = false, spots = false;
};

// Paints back to front around a head centred at (50, 55): mane or wool behind, then ears, head,
// markings, muzzle, eyes, nose, mouth, cheeks and whiskers on top, each later part covering the
// earlier ones.
void animalFace(D& d, const Face& f)
{
    const double cy = 55;
    // 14 tufts a step of pi/7 apart go once round on a 30 by 28 ellipse, far enough out to show
    // past the 27 by 25 head.
    if (f.mane)
        for (int i = 0; i < 14; ++i) {
            const double a = i * M_PI / 7;
            d.e(50 + 30 * std::cos(a), cy + 28 * std::sin(a), 11, 11, QColor(200, 110, 30));
        }
    // Ten fleece puffs a step of pi/5 apart, centred 4 units above the head centre.
    if (f.wool)
        for (int i = 0; i < 10; ++i) {
            const double a = i * M_PI / 5;
            d.e(50 + 27 * std::cos(a), cy - 4 + 24 * std::sin(a), 10, 10, QColor(250, 250, 245));
        }
    // Ears come before the head so the head hides their bases; None draws nothing.
    switch (f.ears) {
    case Face::Round: d.e(28, cy - 24, 9, 9, f.fur); d.e(72, cy - 24, 9, 9, f.fur); d.e(28, cy - 24, 5, 5, f.inner, 0); d.e(72, cy - 24, 5, 5, f.inner, 0); break;
    case Face::Pointy:
        d.poly({{22, cy - 10}, {26, cy - 42}, {42, cy - 22}}, f.fur); d.poly({{78, cy - 10}, {74, cy - 42}, {58, cy - 22}}, f.fur);
        d.poly({{27, cy - 16}, {28, cy - 34}, {37, cy - 22}}, f.inner, 0); d.poly({{73, cy - 16}, {72, cy - 34}, {63, cy - 22}}, f.inner, 0); break;
    case Face::Long:
        d.e(38, cy - 38, 7, 22, f.fur); d.e(62, cy - 38, 7, 22, f.fur); d.e(38, cy - 38, 3.5, 16, f.inner, 0); d.e(62, cy - 38, 3.5, 16, f.inner, 0); break;
    // Floppy ears hang beside the head in a darker fur and get no inner colour.
    case Face::Floppy: d.e(22, cy, 9, 20, f.fur.darker(130)); d.e(78, cy, 9, 20, f.fur.darker(130)); break;
    case Face::Big: d.e(22, cy - 20, 16, 16, f.fur); d.e(78, cy - 20, 16, 16, f.fur); d.e(22, cy - 20, 10, 10, f.inner, 0); d.e(78, cy - 20, 10, 10, f.inner, 0); break;
    // Horns use a fixed cream colour, with small sideways ears in fur below them.
    case Face::Horns:
        d.poly({{30, cy - 20}, {22, cy - 40}, {36, cy - 24}}, QColor(240, 230, 200)); d.poly({{70, cy - 20}, {78, cy - 40}, {64, cy - 24}}, QColor(240, 230, 200));
        d.e(20, cy - 12, 10, 5, f.fur); d.e(80, cy - 12, 10, 5, f.fur); break;
    case Face::None: break;
    }
    d.e(50, cy, 27, 25, f.fur);
    if (f.spots) { d.e(38, cy - 12, 7, 5, QColor(60, 50, 50), 0); d.e(64, cy + 8, 6, 5, QColor(60, 50, 50), 0); }
    // Three forehead stripes for i = -1, 0, 1, running from x 41, 50, 59 at the top to 43, 50, 57
    // lower down.
    if (f.stripes)
        for (int i = -1; i <= 1; ++i) d.line(50 + i * 9, cy - 25, 50 + i * 7, cy - 15, 2.5, kDark);
    // With snout the muzzle is larger, lower and outlined; without it a flat patch with no outline
    // is drawn instead.
    if (f.snout) d.e(50, cy + 10, 14, 11, f.inner);
    else d.e(50, cy + 9, 12, 9, f.inner, 0);
    d.eye(39, cy - 6, 4); d.eye(61, cy - 6, 4);
    d.e(50, cy + 4, 4, 3, QColor(60, 40, 40), 0);
    d.smile(50, cy + 12, 5);
    d.cheeks(50, cy + 6, 17);
    // Three whiskers per side, six in all, fanning out from beside the nose.
    if (f.whiskers)
        for (int s : {-1, 1}) for (int k = -1; k <= 1; ++k) d.line(50 + s * 10, cy + 7, 50 + s * 26, cy + 4 + k * 4, 0.8, kDark);
}

// Side-view animal whose head follows neck: hx = 74 + 0.15*neck and hy = 40 - neck, so the
// elephant's 0 puts the head at (74, 40) and the giraffe's 34 lifts it to (79.1, 6). A mane colour
// with alpha 0, the default, draws no mane.
void quadruped(D& d, QColor body, double neck, bool hump, bool spots, bool trunk, bool horns, QColor mane = Qt::transparent)
{
    // Side view, facing right: body, legs, neck and head.
    const double legTop = 62, bodyY = 48;
    // Four legs drawn first so the body covers their tops; each runs from y 58 down to 86.
    for (double x : {30.0, 38.0, 62.0, 70.0}) d.r(x - 3, legTop - 4, 7, 28, 3, body.darker(110));
    // The hump is painted before the body, which then overlaps its lower edge.
    if (hump) d.e(47, bodyY - 16, 12, 10, body);
    d.e(50, bodyY + 4, 26, 15, body);
    const double hx = 74 + neck * 0.15, hy = bodyY - 8 - neck;
    // The neck is one quad from shoulder to just under the head, so a longer neck stretches it
    // rather than adding parts.
    d.poly({{66, bodyY - 4}, {76, bodyY - 2}, {hx + 4, hy + 4}, {hx - 6, hy + 2}}, body);
    if (mane.alpha()) d.poly({{66, bodyY - 6}, {hx - 6, hy}, {hx - 9, hy + 6}, {64, bodyY + 2}}, mane);
    if (spots) for (int i = 0; i < 6; ++i) d.e(34 + (i % 3) * 12, bodyY + (i / 3) * 9 - 3, 3.5, 3, body.darker(150), 0);
    // Neck spots are added only when neck is above 20; among the animals built below only the
    // giraffe gets them.
    if (spots && neck > 20) for (int i = 0; i < 3; ++i) d.e(71 + i * 2.5, bodyY - 10 - i * 9, 2.5, 2.5, body.darker(150), 0);
    if (horns) { d.line(hx - 2, hy - 6, hx - 6, hy - 16, 2, kBrown); d.line(hx + 2, hy - 6, hx, hy - 17, 2, kBrown); }
    d.e(hx, hy, 9, 7, body);
    d.e(hx - 4, hy - 7, 3, 4, body.darker(115));
    // A trunk replaces the muzzle: a thick line hanging 20 units down from the front of the head.
    if (trunk) { d.line(hx + 6, hy + 2, hx + 12, hy + 22, 5, body); }
    else d.e(hx + 7, hy + 2, 5, 4, body.lighter(110));
    d.eye(hx + 1, hy - 2, 2.2);
    d.line(24, bodyY, 17, bodyY + 12, 2, body.darker(140)); // tail
}

// big scales only the body and wing ellipses by 1.2; legs, tail, head, beak and eye keep their
// places.
void bird(D& d, QColor body, QColor beak, bool big = false, bool crest = false)
{
    const double s = big ? 1.2 : 1.0;
    // Legs are drawn first so the body covers their tops.
    d.line(45, 78, 43, 90, 2, QColor(230, 150, 40)); d.line(55, 78, 57, 90, 2, QColor(230, 150, 40));
    d.e(50, 62, 24 * s, 18 * s, body);
    d.e(44, 62, 13 * s, 9 * s, body.darker(115));
    d.poly({{26, 58}, {12, 50}, {16, 64}}, body.darker(120));
    d.e(66, 38, 13, 13, body);
    if (crest) d.poly({{62, 26}, {66, 16}, {70, 27}}, QColor(230, 60, 50));
    d.poly({{77, 36}, {90, 40}, {77, 44}}, beak);
    d.eye(69, 35, 3);
}

// Layers run torso, head and hair, face, beard, glasses, hat, each covering the last.
void person(D& d, QColor shirt, bool female, bool old, bool child, int hat = 0, QColor hatColour = Qt::white)
{
    // Front view, head and shoulders down to the waist; hat: 1 cap, 2 chef, 3 straw, 4 kufi.
    const double sc = child ? 0.85 : 1.0;
    // With child the figure shrinks to 0.85 about (50, 100), the bottom centre, so children keep
    // the same baseline and only lose height; save/restore keeps the scaling out of later drawing.
    d.p.save();
    d.p.translate(50, 100);
    d.p.scale(sc, sc);
    d.p.translate(-50, -100);
    d.path([&] { QPainterPath pp; pp.moveTo(18, 100); pp.cubicTo(18, 70, 30, 62, 50, 62); pp.cubicTo(70, 62, 82, 70, 82, 100); pp.closeSubpath(); return pp; }(), shirt);
    const QColor hair = old ? QColor(235, 235, 235) : QColor(70, 45, 30);
    // A female figure gets a scarf ellipse framing the face and draws neither hair nor ears.
    if (female) {
        const QColor scarf = old ? QColor(130, 100, 160) : shirt.lighter(130);
        d.e(50, 40, 24, 27, scarf);
        d.e(50, 40, 16, 19, kSkin);
    } else {
        d.e(50, 38, 19, 21, kSkin);
        // Hair is drawn only when no hat is chosen, since a hat takes its place.
        if (hat == 0) d.path([&] { QPainterPath pp; pp.moveTo(31, 36); pp.cubicTo(30, 14, 70, 14, 69, 36); pp.cubicTo(62, 24, 40, 24, 31, 36); return pp; }(), hair);
        d.e(31, 40, 3, 5, kSkin); d.e(69, 40, 3, 5, kSkin);
    }
    d.eye(43, 38, 2.6); d.eye(57, 38, 2.6);
    d.smile(50, 50, 4.5);
    d.cheeks(50, 46, 11);
    // An old man's beard is drawn over the first smile, so a smaller smile is drawn again on top
    // to keep the mouth visible.
    if (old && !female) { d.path([&] { QPainterPath pp; pp.moveTo(36, 48); pp.cubicTo(38, 66, 62, 66, 64, 48); pp.cubicTo(58, 56, 42, 56, 36, 48); return pp; }(), hair); d.smile(50, 50, 4); }
    // Glasses for any old figure: two full-circle arcs over the eyes and a bridge between them.
    if (old) { d.arc(43, 38, 5, 5, 0, 360, 1, kDark); d.arc(57, 38, 5, 5, 0, 360, 1, kDark); d.line(48, 38, 52, 38, 1, kDark); }
    // Hats are drawn after the face for either sex; only the cap uses hatColour, the others have
    // fixed colours.
    if (hat == 1) { d.r(31, 14, 38, 12, 4, hatColour); d.r(28, 23, 44, 5, 2, hatColour.darker(130)); d.e(50, 19, 4, 3, QColor(250, 210, 60), 0.8); }
    if (hat == 2) { d.r(36, 12, 28, 12, 2, Qt::white); d.e(42, 10, 8, 7, Qt::white); d.e(58, 10, 8, 7, Qt::white); d.e(50, 6, 8, 7, Qt::white); }
    if (hat == 3) { d.e(50, 22, 30, 6, QColor(235, 200, 110)); d.e(50, 17, 15, 9, QColor(235, 200, 110)); d.line(36, 19, 64, 19, 2, QColor(200, 60, 50)); }
    if (hat == 4) d.path([&] { QPainterPath pp; pp.moveTo(32, 28); pp.cubicTo(32, 12, 68, 12, 68, 28); pp.closeSubpath(); return pp; }(), Qt::white);
    d.p.restore();
}

// Side-view praying child built from rounded limbs: joints in design units.
void prayingFigure(D& d, const QString& pose)
{
    // The mat is drawn first so the figure stands or kneels on it.
    d.r(8, 86, 84, 8, 3, QColor(40, 130, 90)); // prayer mat
    d.r(12, 88, 76, 4, 2, QColor(220, 180, 60), 0);
    const QColor robe(245, 245, 250), limb = robe.darker(105);
    // Each limb is stroked twice, first darker and 2.4 wider, then in its own colour, which leaves
    // an outline round it.
    auto seg = [&](QPointF a, QPointF b, double w, QColor c) {
        d.p.setPen(QPen(c.darker(160), w + 2.4, Qt::SolidLine, Qt::RoundCap)); d.p.drawLine(a, b);
        d.p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap)); d.p.drawLine(a, b);
    };
    // Side profile by default; front shows both eyes and a smile.
    auto head = [&](QPointF h, bool front = false) {
        d.e(h.x(), h.y(), 9, 9.5, kSkin);
        d.path([&] { QPainterPath pp; pp.moveTo(h.x() - 9, h.y() - 2); pp.cubicTo(h.x() - 9, h.y() - 13, h.x() + 9, h.y() - 13, h.x() + 9, h.y() - 2); pp.closeSubpath(); return pp; }(), Qt::white);
        if (front) { d.eye(h.x() - 3.5, h.y() + 1, 1.6); d.eye(h.x() + 3.5, h.y() + 1, 1.6); d.smile(h.x(), h.y() + 6, 2.5); }
        else { d.eye(h.x() + 4, h.y() + 1, 1.6); d.arc(h.x() + 5, h.y() + 3, 2.5, 2, 200, 120, 1.2, QColor(90, 30, 30)); }
    };
    // Poses are matched by exact id; any id not taken by the ruku, sujud or sitting branches,
    // pose-stand included, gets the upright body.
    if (pose == QLatin1String("pose-ruku")) {
        seg({42, 86}, {42, 58}, 9, limb); seg({42, 58}, {72, 58}, 13, robe); seg({68, 60}, {66, 78}, 6, kSkin); head({82, 60});
    } else if (pose == QLatin1String("pose-sujud")) {
        seg({30, 86}, {40, 70}, 9, limb); seg({30, 86}, {52, 86}, 8, limb); seg({40, 70}, {62, 80}, 13, robe); seg({62, 80}, {74, 86}, 6, kSkin); head({70, 80});
    } else if (pose == QLatin1String("pose-sit") || pose == QLatin1String("pose-tashahhud") || pose == QLatin1String("pose-tasleem")) {
        // Sitting, tashahhud and tasleem share the kneeling body; tashahhud adds a raised finger
        // and tasleem turns the face forward with a curved mark beside it.
        seg({30, 84}, {60, 84}, 9, limb); seg({36, 80}, {38, 52}, 13, robe); seg({40, 60}, {56, 76}, 5, kSkin);
        if (pose == QLatin1String("pose-tashahhud")) seg({56, 76}, {60, 68}, 2, kSkin);
        head({38, 38}, pose == QLatin1String("pose-tasleem"));
        if (pose == QLatin1String("pose-tasleem")) d.arc(60, 36, 8, 8, -40, 80, 1.6, QColor(240, 180, 40));
    } else {
        seg({44, 86}, {44, 60}, 9, limb); seg({44, 62}, {44, 34}, 14, robe);
        // In the upright body takbir raises the hand beside the head, qiyam folds it across the
        // chest, and any other id leaves it hanging.
        if (pose == QLatin1String("pose-takbir")) { seg({46, 40}, {54, 30}, 5, kSkin); seg({54, 30}, {54, 18}, 4, kSkin); }
        else if (pose == QLatin1String("pose-qiyam")) { seg({46, 40}, {54, 48}, 5, kSkin); seg({54, 48}, {48, 44}, 4, kSkin); }
        else seg({46, 40}, {48, 60}, 5, kSkin);
        head({46, 22});
    }
}

// Drawn on a boy figure with a tap at the top right; the step picks which body part is added and
// where the drops fall.
void washFigure(D& d, const QString& pose)
{
    // Front view of a child at the tap, with drops where the step washes.
    person(d, QColor(110, 170, 230), false, false, true);
    d.r(70, 4, 20, 6, 2, QColor(180, 190, 200)); d.r(82, 4, 5, 14, 2, QColor(180, 190, 200));
    // drops starts empty; a part not listed, such as niya, gets a white label with a phrase at the
    // top and keeps no drops.
    QList<QPointF> drops;
    // Drops the five characters of "pose-", so "pose-hands" gives "hands".
    const QString part = pose.mid(5);
    if (part == QLatin1String("hands")) { d.e(38, 78, 7, 6, kSkin); d.e(62, 78, 7, 6, kSkin); drops = {{40, 70}, {60, 70}, {50, 74}}; }
    else if (part == QLatin1String("mouth")) drops = {{50, 56}, {44, 60}, {56, 60}};
    else if (part == QLatin1String("nose")) drops = {{50, 48}, {46, 52}, {54, 52}};
    else if (part == QLatin1String("face")) drops = {{36, 36}, {64, 36}, {50, 30}, {40, 52}, {60, 52}};
    else if (part == QLatin1String("arms")) { d.r(16, 66, 18, 8, 4, kSkin); d.r(66, 66, 18, 8, 4, kSkin); drops = {{22, 62}, {78, 62}, {28, 80}, {72, 80}}; }
    else if (part == QLatin1String("head")) { d.e(58, 20, 8, 5, kSkin); drops = {{42, 16}, {50, 12}, {58, 14}}; }
    else if (part == QLatin1String("ears")) { d.e(30, 40, 4, 6, QColor(255, 180, 150)); d.e(70, 40, 4, 6, QColor(255, 180, 150)); drops = {{26, 34}, {74, 34}}; }
    else if (part == QLatin1String("feet")) {
        d.p.save(); d.p.translate(0, 0);
        d.r(26, 80, 20, 10, 5, kSkin); d.r(54, 80, 20, 10, 5, kSkin); drops = {{34, 76}, {64, 76}, {50, 86}}; d.p.restore();
    } else { d.r(30, 4, 40, 14, 6, QColor(255, 255, 255, 220)); d.text(QRectF(30, 4, 40, 14), QStringLiteral("بسم الله"), QColor(30, 90, 60), 7); }
    // Each drop is a teardrop with its tip 5 units above the point and its round end 4 below.
    for (QPointF pt : drops) d.path([&] { QPainterPath pp; pp.moveTo(pt.x(), pt.y() - 5); pp.cubicTo(pt.x() + 4, pt.y(), pt.x() + 3, pt.y() + 4, pt.x(), pt.y() + 4); pp.cubicTo(pt.x() - 3, pt.y() + 4, pt.x() - 4, pt.y(), pt.x(), pt.y() - 5); return pp; }(), QColor(90, 180, 255), 1);
}

// Alternates outer and inner radius over 2n vertices, pi/n apart, starting straight up at -pi/2: n
// = 5 gives ten vertices 36 degrees apart with the points on the outer radius.
QPainterPath starPath(double cx, double cy, double ro, double ri, int n = 5)
{
    QPainterPath pp;
    for (int i = 0; i < 2 * n; ++i) {
        const double a = -M_PI / 2 + i * M_PI / n, rr = i % 2 ? ri : ro;
        const QPointF pt(cx + rr * std::cos(a), cy + rr * std::sin(a));
        // The first vertex starts the path and the rest are joined to it before the close below.
        i ? pp.lineTo(pt) : pp.moveTo(pt);
    }
    pp.closeSubpath();
    return pp;
}

// A 20-unit leaf pointing along +x from (x, y), turned by ang degrees clockwise on screen;
// save/restore keeps the transform local.
void leafAt(D& d, double x, double y, double ang, QColor c = QColor(80, 170, 70))
{
    d.p.save(); d.p.translate(x, y); d.p.rotate(ang);
    d.path([] { QPainterPath pp; pp.moveTo(0, 0); pp.cubicTo(6, -6, 16, -4, 20, 0); pp.cubicTo(16, 4, 6, 6, 0, 0); return pp; }(), c);
    d.p.restore();
}

// Fruit centred at (50, 56) with a highlight up and to the left; the stem starts at the fruit's
// top, 56 - ry, so it follows the chosen height.
void roundFruit(D& d, QColor c, double rx = 30, double ry = 28, bool leaf = true)
{
    d.e(50, 56, rx, ry, c);
    d.e(40, 46, rx * 0.25, ry * 0.2, c.lighter(140), 0);
    d.line(50, 56 - ry, 52, 56 - ry - 10, 2.5, kBrown);
    if (leaf) leafAt(d, 52, 56 - ry - 6, -30);
}

// Angles run clockwise from twelve o'clock, with sin for x and -cos for y.
void clockFace(D& d, double h, double m)
{
    d.e(50, 52, 40, 40, QColor(255, 210, 80));
    d.e(50, 52, 33, 33, Qt::white);
    // Twelve ticks 30 degrees apart; every third, the quarter hours, is thicker.
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        d.line(50 + 29 * std::sin(a), 52 - 29 * std::cos(a), 50 + 32 * std::sin(a), 52 - 32 * std::cos(a), i % 3 ? 1.2 : 2.5, kDark);
    }
    // The hour hand moves with the minutes and wraps at 12: h = 15, m = 30 gives (3 + 0.5) * 30 =
    // 105 degrees; the minute hand turns 6 degrees per minute.
    const double ha = (std::fmod(h, 12) + m / 60) * M_PI / 6, ma = m * M_PI / 30;
    d.line(50, 52, 50 + 17 * std::sin(ha), 52 - 17 * std::cos(ha), 4, QColor(220, 40, 40));
    d.line(50, 52, 50 + 26 * std::sin(ma), 52 - 26 * std::cos(ma), 2.5, QColor(40, 80, 220));
    d.e(50, 52, 3, 3, kDark, 0);
}

// The arrow is built pointing up about (50, 50) and rotated clockwise, so 90 points right and 180
// down, matching the table in subjects().
void arrow(D& d, double angleDeg, QColor c)
{
    d.p.save(); d.p.translate(50, 50); d.p.rotate(angleDeg);
    d.poly({{-10, 30}, {-10, -5}, {-24, -5}, {0, -34}, {24, -5}, {10, -5}, {10, 30}}, c, 2);
    d.p.restore();
}

// The ball starts above the box; a value matching none of the cases, dir-up's "up" among them,
// keeps that place.
void directionScene(D& d, const QString& where)
{
    // A ball placed by a box: the box stands for the thing the direction is taken from.
    d.r(36, 44, 28, 28, 3, QColor(200, 150, 90));
    d.line(36, 58, 64, 58, 1.2, QColor(150, 100, 60));
    QPointF b(50, 24);
    // down turns the box into a table with a wider top and two legs and puts the ball underneath
    // at (50, 74).
    if (where == QLatin1String("down")) { d.r(30, 44, 40, 8, 2, QColor(200, 150, 90)); d.r(32, 52, 5, 30, 1, QColor(180, 130, 80)); d.r(63, 52, 5, 30, 1, QColor(180, 130, 80)); b = QPointF(50, 74); }
    if (where == QLatin1String("right")) b = QPointF(82, 62);
    if (where == QLatin1String("left")) b = QPointF(18, 62);
    if (where == QLatin1String("front")) b = QPointF(58, 76);
    if (where == QLatin1String("behind")) { b = QPointF(62, 40); }
    // For behind the ball is painted first and the box drawn again over it, so only the part
    // outside the box shows; the early return skips the shine.
    if (where == QLatin1String("behind")) { d.e(b.x(), b.y(), 10, 10, QColor(230, 60, 60)); d.r(36, 44, 28, 28, 3, QColor(200, 150, 90)); return; }
    d.e(b.x(), b.y(), 10, 10, QColor(230, 60, 60));
    // A pale arc on the ball as its shine.
    d.arc(b.x(), b.y(), 6, 6, 100, 80, 2, QColor(255, 200, 200));
}

// Sky and ground first, then the scene; the ground is white for winter, tan for autumn and green
// otherwise.
void season(D& d, const QString& s)
{
    QColor sky = s == QLatin1String("winter") ? QColor(200, 215, 235) : QColor(150, 210, 250);
    d.r(2, 2, 96, 96, 8, sky, 0);
    d.r(2, 72, 96, 26, 6, s == QLatin1String("winter") ? Qt::white : s == QLatin1String("autumn") ? QColor(200, 170, 90) : QColor(110, 190, 80), 0);
    if (s == QLatin1String("summer")) {
        d.e(78, 22, 13, 13, QColor(255, 210, 40));
        for (int i = 0; i < 8; ++i) { const double a = i * M_PI / 4; d.line(78 + 16 * std::cos(a), 22 + 16 * std::sin(a), 78 + 21 * std::cos(a), 22 + 21 * std::sin(a), 2, QColor(255, 170, 0)); }
        // Summer covers the green ground with sand before the sea and umbrella go on it.
        d.r(2, 72, 96, 26, 6, QColor(245, 220, 150), 0);
        d.path([] { QPainterPath pp; pp.moveTo(10, 78); pp.cubicTo(30, 70, 50, 86, 96, 74); pp.lineTo(96, 98); pp.lineTo(4, 98); pp.closeSubpath(); return pp; }(), QColor(70, 160, 220), 0);
        d.line(30, 76, 30, 40, 2, kBrown); d.path([] { QPainterPath pp; pp.moveTo(12, 44); pp.cubicTo(20, 30, 40, 30, 48, 44); pp.cubicTo(40, 38, 20, 38, 12, 44); return pp; }(), QColor(230, 80, 80));
    } else if (s == QLatin1String("winter")) {
        d.e(30, 22, 14, 9, Qt::white); d.e(42, 18, 12, 10, Qt::white); d.e(70, 26, 14, 8, Qt::white);
        // Snowflakes are spread by modular steps, not randomness, so every build draws the same
        // picture: i = 1 lands at (45, 59).
        for (int i = 0; i < 12; ++i) d.e(8 + (i * 37) % 88, 36 + (i * 23) % 34, 1.6, 1.6, Qt::white, 0.5);
        d.e(64, 76, 12, 12, Qt::white); d.e(64, 58, 8, 8, Qt::white); d.eye(61, 56, 1.4); d.eye(67, 56, 1.4);
        d.poly({{64, 59}, {72, 60}, {64, 61}}, QColor(255, 140, 0), 0.5);
        d.line(24, 86, 24, 58, 3, kBrown); d.line(24, 66, 16, 58, 2, kBrown); d.line(24, 64, 32, 56, 2, kBrown);
    } else if (s == QLatin1String("spring")) {
        d.e(80, 18, 9, 9, QColor(255, 220, 60));
        for (int i = 0; i < 6; ++i) {
            const double x = 12 + i * 15, y = 80 + (i % 2) * 6;
            d.line(x, y + 10, x, y, 1.5, QColor(60, 140, 60));
            // Five petals a step of 1.256 radians, about a fifth of a turn, in pink or yellow by
            // alternate flower.
            for (int k = 0; k < 5; ++k) d.e(x + 4 * std::cos(k * 1.256), y + 4 * std::sin(k * 1.256), 3, 3, i % 2 ? QColor(255, 120, 180) : QColor(250, 200, 40), 0.6);
            d.e(x, y, 2, 2, QColor(250, 240, 120), 0);
        }
        d.line(30, 72, 30, 40, 3, kBrown); d.e(30, 34, 16, 12, QColor(255, 190, 210));
    } else {
        // Any value other than summer, winter or spring draws the autumn tree and fallen leaves.
        d.line(50, 74, 50, 34, 4, kBrown); d.e(50, 30, 22, 16, QColor(230, 130, 40));
        d.e(40, 26, 10, 8, QColor(210, 90, 30)); d.e(60, 32, 10, 8, QColor(240, 170, 40));
        for (int i = 0; i < 5; ++i) leafAt(d, 14 + i * 17, 82 + (i % 2) * 6, i * 50, i % 2 ? QColor(220, 120, 30) : QColor(200, 80, 40));
        d.e(80, 18, 12, 7, QColor(230, 230, 235));
    }
}

// Works in the real coordinates of r rather than the 100-unit box, so it fills wide rectangles.
void ordinalScene(QPainter& p, const QRectF& r, int n, int frame)
{
    // Ten children running to the finish flag on the right; counted from the flag (the
    // way Arabic is read), the n-th is lit and jumps. Drawn across the whole rectangle.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // step splits the width into 11 slots, one per child plus the flag margin; s is the figure
    // size, capped at 30% of the height: a 550 by 100 rectangle gives step 50 and s = min(40, 30)
    // = 30.
    const double step = r.width() / 11.0, s = std::min(step * 0.8, r.height() * 0.3);
    const double ground = r.top() + r.height() * 0.8;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 200, 110));
    p.drawRoundedRect(QRectF(r.left(), ground, r.width(), r.height() * 0.12), 4, 4);
    // The flag sits 0.4 step in from the right edge, and child i stands i + 1 steps to its left,
    // so the first child is nearest the flag.
    const double flagX = r.right() - step * 0.4;
    p.setPen(QPen(QColor(90, 70, 60), std::max(1.0, s * 0.08)));
    p.drawLine(QPointF(flagX, ground), QPointF(flagX, ground - s * 2.6));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) {
            // A four-by-two checker of squares 0.2*s wide, hung on the left of the pole.
            p.fillRect(QRectF(flagX - s * (0.2 * (i + 1)), ground - s * (2.6 - 0.2 * j), s * 0.2, s * 0.2), (i + j) % 2 ? Qt::white : Qt::black);
        }
    for (int i = 0; i < 10; ++i) {
        const double x = flagX - step * (i + 1);
        // Only child n is lit, so n outside 1 to 10 lights none; on odd frames the lit child rises
        // by 0.35*s.
        const bool lit = i + 1 == n;
        const double up = lit && frame % 2 ? s * 0.35 : 0;
        // The others get hues 37 degrees apart, (i * 37) % 360, so neighbours differ.
        const QColor shirt = lit ? QColor(250, 160, 30) : QColor::fromHsv((i * 37) % 360, 90, 230);
        p.setPen(QPen(shirt.darker(160), std::max(1.0, s * 0.06)));
        p.setBrush(shirt);
        p.drawRoundedRect(QRectF(x - s * 0.3, ground - s * 1.2 - up, s * 0.6, s * 1.2), s * 0.25, s * 0.25);
        p.setBrush(QColor(247, 205, 165));
        p.drawEllipse(QPointF(x, ground - s * 1.45 - up), s * 0.32, s * 0.32);
        if (lit) {
            QPainterPath star = starPath(x, ground - s * 2.3 - up, s * 0.4, s * 0.18);
            p.setBrush(QColor(255, 215, 40));
            p.setPen(QPen(QColor(200, 140, 0), 1));
            p.drawPath(star);
            p.setFont(arabicFont(std::max(s * 0.7, r.height() * 0.14)));
            p.setPen(QColor(200, 60, 40));
            // The number under the lit child is written in Western digits.
            p.drawText(QRectF(x - step / 2, ground + r.height() * 0.02, step, r.height() * 0.18), Qt::AlignCenter, QString::number(n));
        }
    }
    p.restore();
}

using Painter = std::function<void(D&)>;

// Built once on first use and kept from then on; each entry maps a subject id to a painter that
// draws in the 100-unit box.
const QHash<QString, Painter>& subjects()
{
    static const QHash<QString, Painter> all = [] {
        QHash<QString, Painter> m;
        // Each face entry copies its Face into the painter.
        auto face = [&](const char* id, Face f) { m[QLatin1String(id)] = [f](D& d) { animalFace(d, f); }; };
        // After the two colours the positional fields are ears, then mane, stripes, whiskers,
        // snout, wool, spots; the lion sets only mane.
        face("lion", {QColor(245, 190, 70), QColor(255, 230, 180), Face::Round, true});
        face("rabbit", {QColor(235, 235, 240), QColor(255, 200, 210), Face::Long, false, false, true});
        face("cat", {QColor(250, 170, 80), QColor(255, 220, 200), Face::Pointy, false, true, true});
        face("dog", {QColor(200, 150, 100), QColor(245, 225, 200), Face::Floppy, false, false, false, true});
        face("bear", {QColor(150, 100, 60), QColor(220, 180, 140), Face::Round, false, false, false, true});
        face("fox", {QColor(240, 120, 40), QColor(255, 245, 235), Face::Pointy, false, false, true, true});
        face("wolf", {QColor(150, 155, 165), QColor(225, 225, 230), Face::Pointy, false, false, false, true});
        face("tiger", {QColor(250, 150, 40), QColor(255, 240, 220), Face::Round, false, true, true, true});
        face("mouse", {QColor(170, 170, 180), QColor(255, 200, 210), Face::Big, false, false, true});
        face("monkey", {QColor(150, 100, 60), QColor(240, 200, 160), Face::Big, false, false, false, true});
        face("sheep", {QColor(90, 80, 80), QColor(200, 190, 190), Face::Floppy, false, false, false, false, true});
        // The cow's trailing flags set snout and spots and leave whiskers and wool off.
        face("cow", {QColor(250, 250, 250), QColor(255, 200, 200), Face::Horns, false, false, false, true, false, true});
        // Arguments after the colour are neck, hump, spots, trunk, horns and an optional mane; the
        // elephant adds a big ear painted over the side of its head.
        m[QStringLiteral("elephant")] = [](D& d) { quadruped(d, QColor(160, 170, 185), 0, false, false, true, false); d.e(76, 34, 9, 12, QColor(180, 185, 200)); };
        m[QStringLiteral("giraffe")] = [](D& d) { quadruped(d, QColor(245, 200, 90), 34, false, true, false, true); };
        m[QStringLiteral("camel")] = [](D& d) { quadruped(d, QColor(215, 170, 110), 16, true, false, false, false); };
        m[QStringLiteral("horse")] = [](D& d) { quadruped(d, QColor(170, 110, 60), 16, false, false, false, false, QColor(80, 50, 30)); };
        // The deer has spots, but with neck 12 they appear on the body only.
        m[QStringLiteral("deer")] = [](D& d) { quadruped(d, QColor(205, 150, 90), 12, false, true, false, true); };
        m[QStringLiteral("gazelle")] = [](D& d) { quadruped(d, QColor(225, 175, 110), 12, false, false, false, true); };
        m[QStringLiteral("crocodile")] = [](D& d) {
            d.path([] { QPainterPath pp; pp.moveTo(6, 60); pp.cubicTo(20, 44, 60, 44, 80, 50); pp.lineTo(96, 56); pp.lineTo(80, 64); pp.cubicTo(60, 70, 20, 70, 6, 60); return pp; }(), QColor(90, 170, 80));
            // Five ridge triangles along the back; the loop below adds four teeth along the jaw.
            for (int i = 0; i < 5; ++i) d.poly({{24.0 + i * 10, 49}, {28.0 + i * 10, 42}, {32.0 + i * 10, 49}}, QColor(70, 140, 60));
            for (int x : {28, 40, 56, 68}) d.r(x, 62, 6, 12, 3, QColor(80, 160, 70));
            d.eye(78, 48, 3); for (int i = 0; i < 4; ++i) d.poly({{82.0 + i * 3.5, 56}, {84.0 + i * 3.5, 59}, {86.0 + i * 3.5, 56}}, Qt::white, 0.5);
        };
        m[QStringLiteral("whale")] = [](D& d) {
            d.path([] { QPainterPath pp; pp.moveTo(86, 56); pp.cubicTo(86, 30, 30, 30, 22, 50); pp.lineTo(8, 38); pp.lineTo(12, 56); pp.lineTo(8, 72); pp.lineTo(22, 62); pp.cubicTo(34, 80, 86, 80, 86, 56); return pp; }(), QColor(80, 140, 220));
            d.path([] { QPainterPath pp; pp.moveTo(40, 66); pp.cubicTo(50, 76, 80, 76, 86, 60); pp.cubicTo(70, 68, 50, 68, 40, 66); return pp; }(), QColor(200, 225, 250), 0);
            d.eye(70, 50, 3); d.line(60, 28, 56, 16, 2, QColor(90, 180, 255)); d.line(60, 28, 64, 16, 2, QColor(90, 180, 255));
        };
        m[QStringLiteral("fish")] = [](D& d) {
            d.poly({{22, 50}, {6, 36}, {8, 64}}, QColor(250, 140, 40));
            d.e(50, 50, 30, 20, QColor(255, 170, 50)); d.arc(40, 50, 8, 14, -60, 120, 1.5, QColor(220, 110, 30));
            d.eye(66, 46, 3.5); d.smile(74, 56, 3);
        };
        m[QStringLiteral("frog")] = [](D& d) {
            d.e(50, 64, 32, 22, QColor(100, 200, 80)); d.e(34, 36, 10, 10, QColor(100, 200, 80)); d.e(66, 36, 10, 10, QColor(100, 200, 80));
            d.eye(34, 36, 5); d.eye(66, 36, 5); d.arc(50, 58, 16, 10, 200, 140, 2, QColor(40, 100, 40)); d.e(50, 72, 16, 8, QColor(190, 240, 160), 0);
        };
        m[QStringLiteral("turtle")] = [](D& d) {
            for (int x : {30, 66}) d.e(x, 74, 7, 5, QColor(140, 200, 100));
            d.e(84, 58, 9, 8, QColor(140, 200, 100)); d.eye(86, 55, 2.2);
            d.path([] { QPainterPath pp; pp.moveTo(16, 70); pp.cubicTo(16, 24, 84, 24, 84, 70); pp.closeSubpath(); return pp; }(), QColor(60, 150, 80));
            for (int i = 0; i < 3; ++i) d.e(32 + i * 18, 56, 7, 7, QColor(110, 190, 110), 1);
        };
        m[QStringLiteral("octopus")] = [](D& d) {
            for (int i = 0; i < 6; ++i) d.arc(20 + i * 12, 74, 5, 14, 180, 180, 5, QColor(200, 90, 180));
            d.e(50, 44, 28, 26, QColor(220, 110, 200)); d.eye(41, 44, 4.5); d.eye(59, 44, 4.5); d.smile(50, 58, 5);
        };
        m[QStringLiteral("crab")] = [](D& d) {
            for (int i = 0; i < 3; ++i) { d.line(30, 62 + i * 5, 14, 72 + i * 6, 3, QColor(220, 70, 50)); d.line(70, 62 + i * 5, 86, 72 + i * 6, 3, QColor(220, 70, 50)); }
            d.line(34, 52, 20, 34, 3, QColor(220, 70, 50)); d.line(66, 52, 80, 34, 3, QColor(220, 70, 50));
            d.e(18, 28, 8, 7, QColor(235, 90, 60)); d.e(82, 28, 8, 7, QColor(235, 90, 60));
            d.e(50, 60, 24, 16, QColor(240, 100, 70)); d.eye(43, 52, 3); d.eye(57, 52, 3); d.smile(50, 64, 4);
        };
        m[QStringLiteral("starfish")] = [](D& d) { d.path(starPath(50, 54, 42, 18), QColor(250, 150, 90)); d.eye(44, 50, 3); d.eye(56, 50, 3); d.smile(50, 60, 4); };
        m[QStringLiteral("bee")] = [](D& d) {
            d.e(40, 32, 12, 16, QColor(220, 240, 255, 220)); d.e(60, 32, 12, 16, QColor(220, 240, 255, 220));
            d.e(50, 56, 26, 18, QColor(250, 210, 40));
            // The stripes are drawn with the clip set to the box, and restore removes that clip
            // again.
            d.p.save(); d.p.setClipRect(QRectF(0, 0, 100, 100)); for (int x : {42, 56}) d.r(x - 3, 39, 6, 34, 2, kDark, 0); d.p.restore();
            d.e(78, 52, 11, 11, QColor(250, 210, 40)); d.eye(81, 50, 2.5); d.poly({{24, 56}, {14, 56}, {24, 60}}, kDark, 0.5);
        };
        m[QStringLiteral("butterfly")] = [](D& d) {
            d.e(32, 36, 18, 18, QColor(240, 110, 170)); d.e(68, 36, 18, 18, QColor(240, 110, 170));
            d.e(34, 66, 13, 13, QColor(140, 120, 230)); d.e(66, 66, 13, 13, QColor(140, 120, 230));
            d.e(32, 36, 6, 6, QColor(255, 230, 90), 0); d.e(68, 36, 6, 6, QColor(255, 230, 90), 0);
            d.r(46, 28, 8, 50, 4, kDark); d.line(48, 28, 40, 14, 1.5, kDark); d.line(52, 28, 60, 14, 1.5, kDark);
        };
        m[QStringLiteral("fly")] = [](D& d) {
            d.e(38, 40, 14, 10, QColor(210, 230, 255, 200)); d.e(62, 40, 14, 10, QColor(210, 230, 255, 200));
            d.e(50, 58, 14, 18, QColor(70, 80, 90)); d.e(50, 38, 10, 9, QColor(70, 80, 90)); d.e(44, 36, 4, 4, QColor(200, 40, 40)); d.e(56, 36, 4, 4, QColor(200, 40, 40));
            for (int i = 0; i < 3; ++i) { d.line(38, 56 + i * 6, 28, 62 + i * 8, 1.5, kDark); d.line(62, 56 + i * 6, 72, 62 + i * 8, 1.5, kDark); }
        };
        m[QStringLiteral("duck")] = [](D& d) { bird(d, QColor(255, 220, 60), QColor(250, 140, 30)); };
        m[QStringLiteral("chicken")] = [](D& d) { bird(d, QColor(250, 250, 245), QColor(250, 170, 40), false, true); };
        m[QStringLiteral("sparrow")] = [](D& d) { bird(d, QColor(180, 130, 90), QColor(240, 190, 80)); };
        m[QStringLiteral("crow")] = [](D& d) { bird(d, QColor(60, 60, 75), QColor(90, 90, 90)); };
        m[QStringLiteral("falcon")] = [](D& d) { bird(d, QColor(150, 110, 80), QColor(250, 200, 60), true); d.line(62, 32, 76, 32, 1.5, kDark); };
        m[QStringLiteral("dove")] = [](D& d) { bird(d, QColor(235, 240, 250), QColor(240, 150, 140)); };
        // Seven tail feathers fan from 0.95*pi to about 2.03*pi, the upper half, and are drawn
        // before the bird so it sits in front.
        m[QStringLiteral("peacock")] = [](D& d) {
            for (int i = 0; i < 7; ++i) {
                const double a = M_PI * (0.95 + i * 0.18);
                d.line(40, 62, 40 + 36 * std::cos(a), 62 + 40 * std::sin(a), 6, QColor(40, 150, 120));
                d.e(40 + 36 * std::cos(a), 62 + 40 * std::sin(a), 6, 6, QColor(40, 110, 200)); d.e(40 + 36 * std::cos(a), 62 + 40 * std::sin(a), 2.5, 2.5, QColor(250, 200, 40), 0);
            }
            bird(d, QColor(40, 100, 200), QColor(240, 190, 80), false, true);
        };
        // fruit and vegetables
        m[QStringLiteral("apple")] = [](D& d) { roundFruit(d, QColor(230, 50, 50)); };
        m[QStringLiteral("orange")] = [](D& d) { roundFruit(d, QColor(250, 150, 30)); };
        m[QStringLiteral("pomegranate")] = [](D& d) { roundFruit(d, QColor(200, 40, 70), 30, 28, false); d.poly({{44, 28}, {47, 20}, {50, 26}, {53, 20}, {56, 28}}, QColor(180, 30, 60)); };
        m[QStringLiteral("tomato")] = [](D& d) { roundFruit(d, QColor(240, 60, 40), 32, 26, false); d.path(starPath(50, 31, 10, 4, 5), QColor(60, 160, 60)); };
        m[QStringLiteral("lemon")] = [](D& d) { d.e(50, 56, 34, 24, QColor(255, 230, 60)); d.e(14, 56, 5, 4, QColor(255, 230, 60)); d.e(86, 56, 5, 4, QColor(255, 230, 60)); leafAt(d, 56, 32, -40); };
        // The centre lobe is listed last so it overlaps the two side lobes.
        m[QStringLiteral("pumpkin")] = [](D& d) { for (int dx : {-18, 18, 0}) d.e(50 + dx, 60, 20, 26, QColor(245, 140, 30)); d.r(47, 26, 6, 10, 2, QColor(90, 130, 50)); };
        m[QStringLiteral("cherry")] = [](D& d) { d.arc(50, 50, 22, 30, 40, 100, 2, QColor(60, 130, 50)); d.e(34, 70, 13, 13, QColor(200, 20, 40)); d.e(64, 72, 13, 13, QColor(200, 20, 40)); leafAt(d, 52, 22, -20); };
        m[QStringLiteral("strawberry")] = [](D& d) {
            d.path([] { QPainterPath pp; pp.moveTo(50, 90); pp.cubicTo(20, 70, 16, 34, 50, 32); pp.cubicTo(84, 34, 80, 70, 50, 90); return pp; }(), QColor(235, 50, 60));
            for (int i = 0; i < 9; ++i) d.e(36 + (i % 3) * 14, 46 + (i / 3) * 12, 1.5, 2, QColor(255, 230, 120), 0);
            d.path(starPath(50, 32, 12, 5, 6), QColor(70, 170, 60));
        };
        m[QStringLiteral("watermelon")] = [](D& d) {
            d.path([] { QPainterPath pp; pp.moveTo(8, 40); pp.cubicTo(8, 90, 92, 90, 92, 40); pp.closeSubpath(); return pp; }(), QColor(60, 160, 60));
            d.path([] { QPainterPath pp; pp.moveTo(14, 40); pp.cubicTo(14, 82, 86, 82, 86, 40); pp.closeSubpath(); return pp; }(), QColor(240, 70, 80), 0);
            for (int i = 0; i < 6; ++i) d.e(26 + i * 10, 52 + (i % 2) * 8, 1.6, 2.6, kDark, 0);
        };
        m[QStringLiteral("grapes")] = [](D& d) {
            // Row r holds 4 - r grapes, each row shifted 7 units right, so the bunch narrows
            // downward in rows of 4, 3, 2 and 1.
            for (int row = 0; row < 4; ++row) for (int k = 0; k <= 3 - row; ++k) d.e(50 - (3 - row) * 7 + k * 14, 34 + row * 13, 8, 8, QColor(130, 60, 160));
            d.line(50, 26, 52, 14, 2.5, kBrown); leafAt(d, 52, 20, -20);
        };
        m[QStringLiteral("olives")] = [](D& d) { d.line(10, 30, 90, 40, 2, kBrown); for (int i = 0; i < 4; ++i) { leafAt(d, 16 + i * 20, 32 + i * 2.5, -30 + i * 20, QColor(110, 150, 80)); d.e(22 + i * 20, 52 + (i % 2) * 10, 7, 9, QColor(80, 110, 50)); } };
        m[QStringLiteral("banana")] = [](D& d) {
            d.path([] { QPainterPath pp; pp.moveTo(20, 30); pp.cubicTo(16, 70, 50, 92, 86, 70); pp.cubicTo(54, 76, 32, 62, 28, 28); pp.closeSubpath(); return pp; }(), QColor(255, 220, 60));
            d.r(18, 22, 9, 9, 2, QColor(120, 100, 50));
        };
        m[QStringLiteral("pineapple")] = [](D& d) {
            for (int i = 0; i < 5; ++i) leafAt(d, 50, 32, -150 + i * 30, QColor(60, 150, 60));
            d.e(50, 62, 24, 30, QColor(240, 180, 50));
            d.p.save(); d.p.setClipRegion(QRegion(26, 32, 48, 60, QRegion::Ellipse));
            for (int i = -4; i <= 4; ++i) { d.line(30 + i * 8, 30, 70 + i * 8, 94, 1.2, QColor(180, 120, 30)); d.line(70 + i * 8, 30, 30 + i * 8, 94, 1.2, QColor(180, 120, 30)); }
            d.p.restore();
        };
        m[QStringLiteral("carrot")] = [](D& d) { d.poly({{36, 30}, {64, 30}, {52, 94}, {48, 94}}, QColor(250, 140, 30)); for (int a : {-120, -90, -60}) leafAt(d, 50, 30, a, QColor(60, 160, 60)); d.line(42, 48, 50, 48, 1.2, QColor(200, 100, 20)); d.line(50, 64, 56, 64, 1.2, QColor(200, 100, 20)); };
        m[QStringLiteral("cucumber")] = [](D& d) { d.p.save(); d.p.translate(50, 50); d.p.rotate(-30); d.r(-40, -12, 80, 24, 12, QColor(80, 160, 60)); for (int i = 0; i < 6; ++i) d.e(-28 + i * 11, (i % 2) * 6 - 3, 1.5, 1.5, QColor(200, 240, 180), 0); d.p.restore(); };
        m[QStringLiteral("corn")] = [](D& d) {
            d.e(50, 50, 14, 34, QColor(250, 210, 60));
            for (int r = 0; r < 8; ++r) for (int k = -1; k <= 1; ++k) d.e(50 + k * 7, 24 + r * 7.5, 3, 3, QColor(255, 225, 90), 0.6);
            d.path([] { QPainterPath pp; pp.moveTo(50, 90); pp.cubicTo(24, 76, 26, 40, 32, 30); pp.cubicTo(36, 60, 44, 76, 50, 90); return pp; }(), QColor(110, 180, 70));
            d.path([] { QPainterPath pp; pp.moveTo(50, 90); pp.cubicTo(76, 76, 74, 40, 68, 30); pp.cubicTo(64, 60, 56, 76, 50, 90); return pp; }(), QColor(110, 180, 70));
        };
        m[QStringLiteral("onion")] = [](D& d) { d.path([] { QPainterPath pp; pp.moveTo(50, 20); pp.cubicTo(56, 40, 84, 48, 78, 70); pp.cubicTo(72, 92, 28, 92, 22, 70); pp.cubicTo(16, 48, 44, 40, 50, 20); return pp; }(), QColor(170, 80, 140)); d.arc(50, 66, 12, 20, 100, 160, 1.2, QColor(210, 140, 190)); };
        m[QStringLiteral("potato")] = [](D& d) { d.e(50, 56, 34, 24, QColor(200, 150, 90)); for (auto pt : {QPointF(36, 50), QPointF(58, 62), QPointF(66, 46)}) d.e(pt.x(), pt.y(), 2, 1.5, QColor(150, 100, 60), 0); };
        // nature
        m[QStringLiteral("sun")] = [](D& d) {
            // Rays turn 0.13 radians per frame; drawSubject leaves the sun out of its hop since it
            // moves by itself.
            for (int i = 0; i < 12; ++i) { const double a = i * M_PI / 6 + d.frame * 0.13; d.line(50 + 30 * std::cos(a), 50 + 30 * std::sin(a), 50 + 44 * std::cos(a), 50 + 44 * std::sin(a), 4, QColor(255, 170, 0)); }
            d.e(50, 50, 26, 26, QColor(255, 215, 40)); d.eye(42, 46, 3); d.eye(58, 46, 3); d.smile(50, 58, 7); d.cheeks(50, 56, 14);
        };
        m[QStringLiteral("moon")] = [](D& d) {
            d.r(2, 2, 96, 96, 10, QColor(40, 50, 110), 0);
            d.e(50, 50, 30, 30, QColor(250, 240, 180)); d.e(40, 42, 5, 5, QColor(230, 220, 160), 0); d.e(60, 62, 7, 7, QColor(230, 220, 160), 0);
            for (auto pt : {QPointF(14, 16), QPointF(86, 20), QPointF(84, 84), QPointF(14, 80)}) d.path(starPath(pt.x(), pt.y(), 4, 1.8), QColor(255, 240, 150), 0);
        };
        m[QStringLiteral("crescent")] = [](D& d) {
            d.r(2, 2, 96, 96, 10, QColor(40, 50, 110), 0);
            // The crescent is one circle minus an offset circle, painted as a single path.
            QPainterPath a; a.addEllipse(QPointF(46, 50), 32, 32); QPainterPath b; b.addEllipse(QPointF(60, 42), 28, 28);
            d.path(a.subtracted(b), QColor(250, 230, 120)); d.path(starPath(74, 62, 8, 3.5), QColor(255, 240, 150));
        };
        m[QStringLiteral("star")] = [](D& d) { d.path(starPath(50, 54, 42, 18), QColor(255, 210, 40)); d.eye(43, 50, 3); d.eye(57, 50, 3); d.smile(50, 60, 4); };
        m[QStringLiteral("cloud")] = [](D& d) { d.r(2, 2, 96, 96, 10, QColor(160, 215, 250), 0); for (auto e : {QRectF(20, 40, 30, 30), QRectF(38, 28, 34, 34), QRectF(58, 40, 28, 28)}) d.e(e.center().x(), e.center().y(), e.width() / 2, e.height() / 2, Qt::white, 0); d.r(18, 52, 68, 20, 10, Qt::white, 0); d.eye(44, 52, 2.5); d.eye(58, 52, 2.5); d.smile(51, 60, 4); };
        m[QStringLiteral("tree")] = [](D& d) { d.r(44, 58, 12, 34, 3, kBrown); for (auto pt : {QPointF(50, 30), QPointF(32, 46), QPointF(68, 46), QPointF(50, 50)}) d.e(pt.x(), pt.y(), 22, 20, QColor(80, 180, 70)); for (auto pt : {QPointF(38, 40), QPointF(62, 52), QPointF(52, 28)}) d.e(pt.x(), pt.y(), 4, 4, QColor(230, 60, 50)); };
        m[QStringLiteral("mountain")] = [](D& d) { d.r(2, 2, 96, 96, 10, QColor(170, 220, 250), 0); d.poly({{4, 90}, {36, 30}, {68, 90}}, QColor(140, 120, 100)); d.poly({{40, 90}, {68, 20}, {96, 90}}, QColor(120, 110, 140)); d.poly({{60, 40}, {68, 20}, {76, 40}, {70, 36}, {66, 42}}, Qt::white, 0.8); d.r(2, 84, 96, 14, 4, QColor(100, 180, 80), 0); };
        m[QStringLiteral("sea")] = [](D& d) {
            d.r(2, 2, 96, 96, 10, QColor(170, 220, 250), 0); d.e(80, 20, 9, 9, QColor(255, 210, 50), 0);
            for (int i = 0; i < 4; ++i) d.path([i] { QPainterPath pp; const double y = 44 + i * 13; pp.moveTo(2, y); for (int k = 0; k < 4; ++k) pp.cubicTo(8 + k * 24, y - 6, 16 + k * 24, y - 6, 26 + k * 24, y); pp.lineTo(98, 98); pp.lineTo(2, 98); pp.closeSubpath(); return pp; }(), QColor(40 + i * 10, 120 + i * 15, 210), 0);
            d.poly({{30, 40}, {54, 40}, {50, 46}, {34, 46}}, QColor(180, 90, 40), 1); d.poly({{42, 38}, {42, 18}, {54, 36}}, Qt::white, 1);
        };
        // Reuses the whole winter scene, which already contains the snowman.
        m[QStringLiteral("snowman")] = [](D& d) { season(d, QStringLiteral("winter")); };
        m[QStringLiteral("flower")] = [](D& d) { d.line(50, 90, 50, 50, 3, QColor(60, 150, 60)); leafAt(d, 50, 74, -30); for (int k = 0; k < 6; ++k) d.e(50 + 15 * std::cos(k * 1.047), 38 + 15 * std::sin(k * 1.047), 10, 10, QColor(250, 120, 170)); d.e(50, 38, 9, 9, QColor(255, 210, 50)); };
        m[QStringLiteral("rose")] = [](D& d) { d.line(50, 92, 50, 50, 3, QColor(60, 150, 60)); leafAt(d, 50, 72, -20); leafAt(d, 50, 80, 200); d.e(50, 38, 20, 18, QColor(220, 30, 60)); d.arc(50, 38, 10, 9, 0, 300, 2, QColor(160, 10, 40)); d.arc(50, 36, 4, 4, 60, 270, 1.6, QColor(160, 10, 40)); };
        // Drawn at 4x scale, so the 0.4 outline comes out at 1.6, the default outline of other
        // shapes, because the pen width scales with the transform.
        m[QStringLiteral("leaf")] = [](D& d) { d.p.save(); d.p.translate(14, 86); d.p.scale(4, 4); d.p.rotate(-45); d.path([] { QPainterPath pp; pp.moveTo(0, 0); pp.cubicTo(6, -8, 16, -6, 20, 0); pp.cubicTo(16, 6, 6, 8, 0, 0); return pp; }(), QColor(90, 180, 70), 0.4); d.line(0, 0, 19, 0, 0.4, QColor(40, 110, 40)); d.p.restore(); };
        m[QStringLiteral("feather")] = [](D& d) { d.p.save(); d.p.translate(50, 50); d.p.rotate(35); d.e(0, -4, 12, 38, QColor(120, 190, 240)); d.line(0, 44, 0, -40, 2, QColor(60, 100, 160)); for (int i = -3; i <= 3; ++i) { d.line(0, i * 10, -10, i * 10 - 6, 1, QColor(80, 150, 210)); d.line(0, i * 10, 10, i * 10 - 6, 1, QColor(80, 150, 210)); } d.p.restore(); };
        // A small boy at half size stands in the scene with his shadow stretching left across the
        // ground.
        m[QStringLiteral("shadow")] = [](D& d) { d.r(2, 2, 96, 96, 10, QColor(190, 230, 250), 0); d.e(84, 16, 9, 9, QColor(255, 210, 50)); d.path([] { QPainterPath pp; pp.moveTo(50, 82); pp.lineTo(12, 92); pp.lineTo(8, 88); pp.lineTo(46, 80); pp.closeSubpath(); return pp; }(), QColor(80, 80, 100, 150), 0); d.p.save(); d.p.translate(28, 30); d.p.scale(0.5, 0.52); person(d, QColor(250, 120, 60), false, false, true); d.p.restore(); d.r(2, 82, 96, 16, 6, QColor(130, 200, 90, 120), 0); };
        // home, school and things
        m[QStringLiteral("house")] = [](D& d) { d.r(20, 46, 60, 44, 3, QColor(250, 220, 150)); d.poly({{12, 50}, {50, 16}, {88, 50}}, QColor(220, 70, 60)); d.r(43, 64, 14, 26, 3, QColor(160, 100, 60)); d.r(26, 56, 12, 12, 2, QColor(150, 210, 250)); d.r(62, 56, 12, 12, 2, QColor(150, 210, 250)); d.r(66, 22, 8, 16, 1, QColor(150, 80, 60)); };
        m[QStringLiteral("mosque")] = [](D& d) {
            d.r(22, 54, 56, 36, 3, QColor(245, 240, 225)); d.e(50, 54, 20, 20, QColor(60, 170, 140)); d.r(28, 50, 44, 8, 2, QColor(245, 240, 225));
            for (int x : {10, 82}) { d.r(x, 26, 8, 64, 2, QColor(245, 240, 225)); d.poly({{x - 1.0, 26}, {x + 4.0, 14}, {x + 9.0, 26}}, QColor(60, 170, 140)); }
            // The finial's crescent subtracts one small circle from another.
            QPainterPath a; a.addEllipse(QPointF(50, 26), 5, 5); QPainterPath b; b.addEllipse(QPointF(53, 24), 4.5, 4.5); d.path(a.subtracted(b), QColor(250, 200, 40), 0.8);
            d.path([] { QPainterPath pp; pp.moveTo(42, 90); pp.lineTo(42, 72); pp.cubicTo(42, 64, 58, 64, 58, 72); pp.lineTo(58, 90); return pp; }(), QColor(120, 80, 50));
        };
        m[QStringLiteral("crown")] = [](D& d) { d.poly({{16, 74}, {12, 32}, {32, 52}, {50, 24}, {68, 52}, {88, 32}, {84, 74}}, QColor(250, 200, 40)); d.r(16, 70, 68, 10, 2, QColor(240, 180, 30)); for (int x : {30, 50, 70}) d.e(x, 75, 3.5, 3.5, QColor(220, 40, 80), 0.8); };
        m[QStringLiteral("dress")] = [](D& d) { d.poly({{38, 16}, {62, 16}, {66, 40}, {84, 90}, {16, 90}, {34, 40}}, QColor(80, 160, 230)); d.r(34, 36, 32, 6, 3, QColor(250, 210, 60)); d.line(38, 16, 34, 10, 3, QColor(80, 160, 230)); d.line(62, 16, 66, 10, 3, QColor(80, 160, 230)); };
        m[QStringLiteral("milk")] = [](D& d) { d.poly({{30, 30}, {70, 30}, {70, 92}, {30, 92}}, QColor(250, 250, 250)); d.poly({{30, 30}, {40, 14}, {60, 14}, {70, 30}}, QColor(80, 150, 230)); d.r(36, 50, 28, 24, 4, QColor(80, 150, 230)); d.e(50, 62, 8, 6, Qt::white, 0); };
        m[QStringLiteral("bread")] = [](D& d) { d.path([] { QPainterPath pp; pp.moveTo(12, 80); pp.lineTo(12, 48); pp.cubicTo(12, 22, 88, 22, 88, 48); pp.lineTo(88, 80); pp.closeSubpath(); return pp; }(), QColor(220, 160, 80)); for (int i = 0; i < 3; ++i) d.arc(34 + i * 16, 40, 6, 4, 200, 140, 2, QColor(170, 110, 50)); };
        m[QStringLiteral("water")] = [](D& d) { d.path([] { QPainterPath pp; pp.moveTo(26, 20); pp.lineTo(74, 20); pp.lineTo(68, 92); pp.lineTo(32, 92); pp.closeSubpath(); return pp; }(), QColor(220, 240, 255, 200)); d.path([] { QPainterPath pp; pp.moveTo(29, 44); pp.lineTo(71, 44); pp.lineTo(68, 92); pp.lineTo(32, 92); pp.closeSubpath(); return pp; }(), QColor(90, 170, 240), 0); d.e(44, 60, 3, 6, QColor(200, 230, 255), 0); };
        m[QStringLiteral("cheese")] = [](D& d) { d.poly({{10, 76}, {90, 76}, {90, 46}, {10, 60}}, QColor(250, 210, 70)); d.poly({{10, 60}, {90, 46}, {70, 30}}, QColor(255, 230, 120)); for (auto pt : {QPointF(30, 66), QPointF(56, 62), QPointF(76, 68)}) d.e(pt.x(), pt.y(), 4, 3.5, QColor(230, 180, 40), 0); };
        m[QStringLiteral("egg")] = [](D& d) { d.e(38, 56, 18, 24, QColor(250, 245, 230)); d.e(64, 60, 18, 24, QColor(245, 225, 190)); };
        m[QStringLiteral("honey")] = [](D& d) { d.r(26, 36, 48, 54, 10, QColor(240, 170, 30)); d.r(30, 22, 40, 14, 3, QColor(200, 120, 40)); d.r(34, 52, 32, 20, 4, QColor(255, 240, 200)); d.text(QRectF(34, 52, 32, 20), QStringLiteral("عسل"), QColor(150, 90, 20), 9); };
        m[QStringLiteral("clock")] = [](D& d) { clockFace(d, 3, 0); };
        // The flame's tip drops 2 units on odd frames; the frame is copied into the path builder.
        m[QStringLiteral("candle")] = [](D& d) { d.r(38, 40, 24, 52, 3, QColor(250, 240, 220)); d.line(50, 40, 50, 32, 1.5, kDark); d.path([f = d.frame] { QPainterPath pp; pp.moveTo(50, 8 + f % 2 * 2); pp.cubicTo(60, 22, 58, 32, 50, 32); pp.cubicTo(42, 32, 40, 22, 50, 8 + f % 2 * 2); return pp; }(), QColor(255, 180, 40)); d.e(50, 26, 3, 5, QColor(255, 240, 150), 0); };
        m[QStringLiteral("rocket")] = [](D& d) { d.poly({{38, 70}, {24, 86}, {38, 80}}, QColor(220, 60, 60)); d.poly({{62, 70}, {76, 86}, {62, 80}}, QColor(220, 60, 60)); d.path([] { QPainterPath pp; pp.moveTo(50, 8); pp.cubicTo(68, 24, 64, 60, 62, 80); pp.lineTo(38, 80); pp.cubicTo(36, 60, 32, 24, 50, 8); return pp; }(), QColor(235, 235, 245)); d.e(50, 42, 7, 7, QColor(120, 190, 250)); d.poly({{42, 82}, {50, 98}, {58, 82}}, QColor(255, 170, 40), 0); };
        m[QStringLiteral("box")] = [](D& d) { d.poly({{16, 40}, {50, 28}, {84, 40}, {50, 52}}, QColor(220, 170, 100)); d.poly({{16, 40}, {50, 52}, {50, 92}, {16, 80}}, QColor(200, 140, 80)); d.poly({{84, 40}, {50, 52}, {50, 92}, {84, 80}}, QColor(180, 120, 70)); };
        m[QStringLiteral("gift")] = [](D& d) { d.r(18, 44, 64, 46, 3, QColor(230, 70, 110)); d.r(14, 34, 72, 14, 3, QColor(240, 90, 130)); d.r(45, 34, 10, 56, 1, QColor(250, 210, 60)); d.e(40, 28, 10, 6, QColor(250, 210, 60)); d.e(60, 28, 10, 6, QColor(250, 210, 60)); };
        m[QStringLiteral("tooth")] = [](D& d) { d.path([] { QPainterPath pp; pp.moveTo(24, 30); pp.cubicTo(24, 10, 44, 14, 50, 20); pp.cubicTo(56, 14, 76, 10, 76, 30); pp.cubicTo(76, 50, 70, 60, 66, 86); pp.cubicTo(62, 94, 56, 80, 50, 64); pp.cubicTo(44, 80, 38, 94, 34, 86); pp.cubicTo(30, 60, 24, 50, 24, 30); return pp; }(), QColor(252, 252, 255)); d.eye(41, 36, 3); d.eye(59, 36, 3); d.smile(50, 46, 4); };
        m[QStringLiteral("lamp")] = [](D& d) { for (int i = 0; i < 8; ++i) { const double a = -M_PI * (0.1 + i * 0.114); d.line(50 + 30 * std::cos(a), 40 + 30 * std::sin(a), 50 + 38 * std::cos(a), 40 + 38 * std::sin(a), 2.5, QColor(255, 200, 40)); } d.e(50, 40, 20, 20, QColor(255, 240, 140)); d.r(42, 58, 16, 16, 3, QColor(170, 170, 180)); d.line(44, 64, 56, 64, 1, kDark); d.line(44, 69, 56, 69, 1, kDark); };
        m[QStringLiteral("airplane")] = [](D& d) { d.r(2, 2, 96, 96, 10, QColor(180, 225, 250), 0); d.poly({{40, 50}, {60, 50}, {44, 84}, {36, 84}}, QColor(200, 60, 60)); d.poly({{40, 50}, {60, 50}, {44, 16}, {36, 16}}, QColor(200, 60, 60)); d.r(10, 42, 82, 16, 8, QColor(240, 240, 250)); d.poly({{12, 44}, {6, 30}, {18, 30}, {24, 44}}, QColor(200, 60, 60)); for (int i = 0; i < 4; ++i) d.e(40 + i * 10, 49, 2.5, 2.5, QColor(110, 180, 240), 0.6); };
        m[QStringLiteral("envelope")] = [](D& d) { d.r(12, 28, 76, 48, 3, QColor(250, 245, 230)); d.poly({{12, 28}, {50, 58}, {88, 28}}, QColor(240, 230, 210)); d.r(70, 32, 12, 12, 1, QColor(230, 80, 80)); };
        m[QStringLiteral("eye")] = [](D& d) { d.path([] { QPainterPath pp; pp.moveTo(8, 52); pp.cubicTo(30, 20, 70, 20, 92, 52); pp.cubicTo(70, 80, 30, 80, 8, 52); return pp; }(), Qt::white); d.e(50, 52, 16, 16, QColor(90, 150, 80)); d.e(50, 52, 8, 8, kDark, 0); d.e(54, 48, 3, 3, Qt::white, 0); d.arc(50, 46, 42, 26, 30, 120, 2.5, kDark); };
        m[QStringLiteral("ear")] = [](D& d) { d.path([] { QPainterPath pp; pp.moveTo(40, 90); pp.cubicTo(30, 70, 20, 60, 24, 36); pp.cubicTo(28, 8, 76, 8, 76, 40); pp.cubicTo(76, 60, 58, 62, 56, 76); pp.cubicTo(54, 92, 44, 96, 40, 90); return pp; }(), kSkin); d.arc(50, 40, 14, 16, 0, 220, 3, kSkin.darker(130)); };
        m[QStringLiteral("nose")] = [](D& d) { d.path([] { QPainterPath pp; pp.moveTo(48, 12); pp.cubicTo(56, 40, 74, 60, 74, 72); pp.cubicTo(74, 86, 26, 86, 26, 72); pp.cubicTo(26, 60, 40, 40, 48, 12); return pp; }(), kSkin); d.e(40, 74, 5, 3.5, kSkin.darker(150), 0); d.e(60, 74, 5, 3.5, kSkin.darker(150), 0); };
        m[QStringLiteral("mouth")] = [](D& d) { d.path([] { QPainterPath pp; pp.moveTo(12, 44); pp.cubicTo(30, 36, 40, 40, 50, 42); pp.cubicTo(60, 40, 70, 36, 88, 44); pp.cubicTo(76, 80, 24, 80, 12, 44); return pp; }(), QColor(220, 70, 80)); d.path([] { QPainterPath pp; pp.moveTo(20, 47); pp.cubicTo(40, 52, 60, 52, 80, 47); pp.lineTo(76, 54); pp.cubicTo(60, 58, 40, 58, 24, 54); pp.closeSubpath(); return pp; }(), Qt::white, 0.8); };
        // Finger offsets abs(i - 1.5)*5 give 7.5, 2.5, 2.5, 7.5, so the two middle fingers rise
        // highest; the thumb is rotated -50 degrees at the side of the palm.
        m[QStringLiteral("hand")] = [](D& d) { d.r(30, 50, 40, 40, 14, kSkin); for (int i = 0; i < 4; ++i) d.r(31 + i * 10, 16 + std::abs(i - 1.5) * 5, 9, 44, 4.5, kSkin); d.p.save(); d.p.translate(30, 64); d.p.rotate(-50); d.r(-4, -26, 9, 28, 4.5, kSkin); d.p.restore(); };
        m[QStringLiteral("foot")] = [](D& d) { d.path([] { QPainterPath pp; pp.moveTo(34, 10); pp.lineTo(58, 10); pp.lineTo(60, 60); pp.cubicTo(86, 64, 92, 86, 84, 88); pp.lineTo(30, 88); pp.cubicTo(24, 88, 30, 60, 34, 10); return pp; }(), kSkin); for (int i = 0; i < 5; ++i) d.e(86 - i * 0.5, 68 + i * 4, 3, 2, kSkin.lighter(105), 0.8); };
        m[QStringLiteral("door")] = [](D& d) { d.r(24, 8, 52, 86, 4, QColor(170, 100, 60)); d.r(30, 16, 40, 30, 3, QColor(190, 120, 70)); d.r(30, 52, 40, 36, 3, QColor(190, 120, 70)); d.e(64, 54, 3.5, 3.5, QColor(250, 210, 60)); };
        m[QStringLiteral("window")] = [](D& d) { d.r(14, 14, 72, 72, 4, QColor(245, 245, 250)); d.r(20, 20, 60, 60, 2, QColor(160, 215, 250)); d.line(50, 20, 50, 80, 4, QColor(245, 245, 250)); d.line(20, 50, 80, 50, 4, QColor(245, 245, 250)); d.e(36, 36, 6, 4, Qt::white, 0); d.r(8, 84, 84, 6, 2, QColor(200, 140, 90)); };
        m[QStringLiteral("bed")] = [](D& d) { d.r(10, 30, 10, 60, 3, QColor(170, 110, 60)); d.r(80, 50, 10, 40, 3, QColor(170, 110, 60)); d.r(14, 56, 72, 18, 3, QColor(110, 160, 230)); d.r(20, 44, 20, 12, 5, Qt::white); };
        m[QStringLiteral("chair")] = [](D& d) { d.r(30, 12, 40, 44, 4, QColor(210, 120, 60)); d.r(26, 52, 48, 10, 3, QColor(190, 100, 50)); d.r(30, 60, 7, 32, 2, QColor(170, 90, 40)); d.r(63, 60, 7, 32, 2, QColor(170, 90, 40)); };
        m[QStringLiteral("table")] = [](D& d) { d.r(8, 40, 84, 10, 3, QColor(200, 130, 70)); d.r(14, 50, 8, 40, 2, QColor(170, 100, 50)); d.r(78, 50, 8, 40, 2, QColor(170, 100, 50)); d.e(50, 34, 10, 6, QColor(240, 90, 80)); };
        m[QStringLiteral("bag")] = [](D& d) { d.arc(50, 30, 14, 14, 0, 180, 4, QColor(40, 90, 170)); d.r(20, 28, 60, 62, 10, QColor(60, 120, 210)); d.r(30, 56, 40, 24, 6, QColor(250, 200, 60)); };
        m[QStringLiteral("ruler")] = [](D& d) { d.p.save(); d.p.translate(50, 50); d.p.rotate(-20); d.r(-44, -10, 88, 20, 2, QColor(250, 220, 80)); for (int i = 0; i < 17; ++i) d.line(-40 + i * 5, -10, -40 + i * 5, i % 2 ? -4 : 0, 1, kDark); d.p.restore(); };
        m[QStringLiteral("eraser")] = [](D& d) { d.p.save(); d.p.translate(50, 50); d.p.rotate(-15); d.r(-30, -16, 60, 32, 6, QColor(250, 150, 170)); d.r(4, -16, 26, 32, 6, QColor(90, 160, 230)); d.p.restore(); };
        m[QStringLiteral("board")] = [](D& d) { d.r(8, 14, 84, 60, 3, QColor(170, 110, 60)); d.r(13, 19, 74, 50, 2, QColor(40, 110, 70)); d.text(QRectF(13, 22, 74, 40), QStringLiteral("أ ب ت"), Qt::white, 16); d.line(30, 74, 22, 94, 3, QColor(170, 110, 60)); d.line(70, 74, 78, 94, 3, QColor(170, 110, 60)); };
        m[QStringLiteral("pen")] = [](D& d) { d.p.save(); d.p.translate(50, 50); d.p.rotate(45); d.r(-8, -40, 16, 64, 3, QColor(250, 200, 40)); d.poly({{-8, 24}, {8, 24}, {0, 42}}, QColor(245, 210, 160)); d.poly({{-3, 35}, {3, 35}, {0, 42}}, kDark, 0); d.r(-8, -44, 16, 8, 3, QColor(250, 150, 170)); d.p.restore(); };
        m[QStringLiteral("book")] = [](D& d) { d.poly({{50, 30}, {10, 22}, {10, 80}, {50, 88}}, QColor(250, 250, 245)); d.poly({{50, 30}, {90, 22}, {90, 80}, {50, 88}}, QColor(245, 245, 235)); for (int i = 0; i < 4; ++i) { d.line(18, 36 + i * 10, 42, 40 + i * 10, 1.2, QColor(120, 120, 140)); d.line(58, 40 + i * 10, 82, 36 + i * 10, 1.2, QColor(120, 120, 140)); } d.poly({{50, 88}, {10, 80}, {10, 84}, {50, 92}, {90, 84}, {90, 80}}, QColor(60, 130, 210)); };
        m[QStringLiteral("key")] = [](D& d) { d.p.save(); d.p.translate(50, 50); d.p.rotate(-30); d.e(-24, 0, 16, 16, QColor(250, 200, 40)); d.e(-24, 0, 6, 6, QColor(255, 252, 240)); d.r(-10, -5, 50, 10, 3, QColor(250, 200, 40)); d.r(26, 4, 6, 10, 1, QColor(250, 200, 40)); d.r(34, 4, 6, 8, 1, QColor(250, 200, 40)); d.p.restore(); };
        m[QStringLiteral("phone")] = [](D& d) { d.r(28, 8, 44, 84, 8, QColor(60, 70, 90)); d.r(32, 16, 36, 60, 3, QColor(140, 210, 250)); d.e(50, 84, 4, 4, QColor(200, 200, 210)); for (int i = 0; i < 6; ++i) d.r(36 + (i % 3) * 10, 24 + (i / 3) * 10, 7, 7, 2, QColor(250, 250, 255), 0.6); };
        m[QStringLiteral("painting")] = [](D& d) { d.r(10, 14, 80, 70, 3, QColor(200, 150, 60)); d.r(16, 20, 68, 58, 1, QColor(170, 220, 250)); d.poly({{16, 78}, {38, 44}, {58, 78}}, QColor(100, 170, 90), 0); d.poly({{40, 78}, {62, 50}, {84, 78}}, QColor(80, 150, 80), 0); d.e(70, 34, 6, 6, QColor(255, 210, 50), 0); };
        // The body is drawn first, then an animal face shifted up 18 and squashed to 0.9 height on
        // top of it.
        m[QStringLiteral("teddy")] = [](D& d) { d.e(50, 72, 24, 22, QColor(200, 140, 80)); d.e(50, 74, 12, 12, QColor(240, 200, 150), 0); d.e(28, 66, 8, 8, QColor(200, 140, 80)); d.e(72, 66, 8, 8, QColor(200, 140, 80)); d.p.save(); d.p.translate(0, -18); d.p.scale(1, 0.9); animalFace(d, {QColor(200, 140, 80), QColor(240, 200, 150), Face::Round, false, false, false, true}); d.p.restore(); };
        m[QStringLiteral("doll")] = [](D& d) { person(d, QColor(250, 130, 170), true, false, true); };
        m[QStringLiteral("ball")] = [](D& d) {
            // A beach ball of six coloured wedges; animated frames bounce it.
            const double y = 52 - (d.frame % 2) * 6;
            // Red, blue and yellow alternate with white around the ball.
            const QColor cs[] = {QColor(240, 70, 70), QColor(255, 255, 255), QColor(60, 130, 230), QColor(255, 255, 255), QColor(250, 200, 40), QColor(255, 255, 255)};
            for (int i = 0; i < 6; ++i) {
                // arcTo from the centre makes a pie slice; starting at i * 60 puts each 60-degree
                // wedge where the previous one ended.
                QPainterPath pp; pp.moveTo(50, y); pp.arcTo(QRectF(14, y - 36, 72, 72), i * 60, 60); pp.closeSubpath();
                d.path(pp, cs[i], 0);
            }
            // The wedges have no outline, so one ring with no brush is drawn over them afterwards.
            d.p.setBrush(Qt::NoBrush); d.p.setPen(QPen(QColor(90, 60, 60), 1.6)); d.p.drawEllipse(QPointF(50, y), 36, 36);
            d.e(50, y, 6, 6, Qt::white, 1.2);
            d.e(36, y - 18, 6, 4, QColor(255, 255, 255, 160), 0);
        };
        // The balloon and its highlight bob 4 units on odd frames while the string stays put.
        m[QStringLiteral("balloon")] = [](D& d) { d.line(50, 70, 46, 96, 1.2, kDark); d.e(50, 40 - (d.frame % 2) * 4, 26, 32, QColor(250, 90, 140)); d.e(42, 28 - (d.frame % 2) * 4, 5, 8, QColor(255, 190, 210), 0); d.poly({{46, 72}, {54, 72}, {50, 66}}, QColor(250, 90, 140)); };
        m[QStringLiteral("kite")] = [](D& d) { d.poly({{50, 6}, {80, 38}, {50, 80}, {20, 38}}, QColor(60, 170, 230)); d.poly({{50, 6}, {80, 38}, {50, 38}}, QColor(250, 200, 50), 0); d.poly({{20, 38}, {50, 80}, {50, 38}}, QColor(240, 80, 100), 0); d.arc(60, 88, 10, 8, 90, 180, 1.2, kDark); };
        // Draws three blocks from the first entries of the tables, two on the bottom and one on
        // top, each with a letter.
        m[QStringLiteral("blocks")] = [](D& d) { const QColor cs[] = {QColor(240, 80, 80), QColor(80, 160, 240), QColor(250, 200, 50), QColor(100, 190, 90)}; const char* ls[] = {"أ", "ب", "ت", "ث"}; const QRectF rs[] = {QRectF(12, 56, 34, 34), QRectF(50, 56, 34, 34), QRectF(31, 20, 34, 34), QRectF(66, 30, 0, 0)}; for (int i = 0; i < 3; ++i) { d.r(rs[i].x(), rs[i].y(), 34, 34, 4, cs[i]); d.text(rs[i], QString::fromUtf8(ls[i]), Qt::white, 20); } };
        m[QStringLiteral("shirt")] = [](D& d) { d.poly({{34, 14}, {66, 14}, {90, 30}, {80, 44}, {70, 38}, {70, 90}, {30, 90}, {30, 38}, {20, 44}, {10, 30}}, QColor(90, 170, 230)); d.poly({{42, 14}, {50, 24}, {58, 14}}, Qt::white); for (int y : {40, 54, 68}) d.e(50, y, 2, 2, Qt::white, 0.6); };
        m[QStringLiteral("trousers")] = [](D& d) { d.poly({{26, 10}, {74, 10}, {80, 92}, {56, 92}, {50, 36}, {44, 92}, {20, 92}}, QColor(60, 90, 160)); d.r(26, 10, 48, 8, 1, QColor(40, 60, 120)); };
        m[QStringLiteral("shoe")] = [](D& d) { d.path([] { QPainterPath pp; pp.moveTo(14, 40); pp.lineTo(40, 40); pp.cubicTo(50, 54, 86, 56, 88, 72); pp.lineTo(88, 80); pp.lineTo(12, 80); pp.closeSubpath(); return pp; }(), QColor(220, 70, 60)); d.r(10, 78, 80, 8, 3, Qt::white); for (int i = 0; i < 3; ++i) d.line(42 + i * 7, 48 + i * 2, 48 + i * 7, 44 + i * 2, 2, Qt::white); };
        m[QStringLiteral("hat")] = [](D& d) { d.e(50, 66, 42, 12, QColor(240, 190, 80)); d.path([] { QPainterPath pp; pp.moveTo(26, 64); pp.cubicTo(26, 22, 74, 22, 74, 64); pp.closeSubpath(); return pp; }(), QColor(240, 190, 80)); d.r(26, 54, 48, 8, 2, QColor(220, 70, 80)); };
        // The second sock is the same shape moved by (34, 6) in another colour.
        m[QStringLiteral("socks")] = [](D& d) { for (int k = 0; k < 2; ++k) { d.p.save(); d.p.translate(k * 34, k * 6); d.path([] { QPainterPath pp; pp.moveTo(18, 10); pp.lineTo(38, 10); pp.lineTo(38, 60); pp.cubicTo(38, 74, 30, 84, 16, 84); pp.cubicTo(4, 84, 4, 70, 18, 66); pp.closeSubpath(); return pp; }(), k ? QColor(120, 200, 120) : QColor(250, 160, 60)); d.r(18, 10, 20, 8, 1, Qt::white); d.p.restore(); } };
        // vehicles
        m[QStringLiteral("car")] = [](D& d) { d.path([] { QPainterPath pp; pp.moveTo(8, 70); pp.lineTo(8, 54); pp.lineTo(24, 50); pp.lineTo(34, 32); pp.lineTo(66, 32); pp.lineTo(78, 50); pp.lineTo(92, 54); pp.lineTo(92, 70); pp.closeSubpath(); return pp; }(), QColor(230, 60, 60)); d.poly({{38, 36}, {48, 36}, {48, 50}, {30, 50}}, QColor(170, 220, 250)); d.poly({{52, 36}, {63, 36}, {72, 50}, {52, 50}}, QColor(170, 220, 250)); for (int x : {26, 74}) { d.e(x, 72, 10, 10, kDark); d.e(x, 72, 4, 4, QColor(200, 200, 210)); } d.e(88, 58, 3, 3, QColor(255, 230, 120), 0.6); };
        m[QStringLiteral("bus")] = [](D& d) { d.r(8, 24, 84, 52, 8, QColor(250, 200, 40)); for (int i = 0; i < 4; ++i) d.r(14 + i * 19, 32, 14, 16, 2, QColor(170, 220, 250)); d.r(10, 56, 80, 4, 1, QColor(230, 120, 40), 0); for (int x : {26, 74}) { d.e(x, 78, 9, 9, kDark); d.e(x, 78, 3.5, 3.5, QColor(200, 200, 210)); } };
        m[QStringLiteral("train")] = [](D& d) { d.r(40, 34, 50, 40, 4, QColor(60, 150, 220)); d.r(66, 18, 22, 20, 3, QColor(220, 60, 60)); d.r(44, 40, 14, 12, 2, QColor(200, 235, 255)); d.r(10, 44, 30, 30, 3, QColor(240, 180, 40)); d.r(16, 28, 8, 16, 2, kDark); d.e(20, 20, 6, 4, QColor(230, 230, 235), 0); for (int x : {20, 52, 76}) { d.e(x, 78, 8, 8, kDark); d.e(x, 78, 3, 3, QColor(220, 220, 220)); } };
        m[QStringLiteral("ship")] = [](D& d) { d.r(2, 70, 96, 28, 6, QColor(70, 150, 230), 0); d.poly({{8, 56}, {92, 56}, {80, 78}, {20, 78}}, QColor(220, 60, 60)); d.r(30, 36, 40, 20, 3, Qt::white); for (int i = 0; i < 3; ++i) d.e(40 + i * 10, 46, 3, 3, QColor(120, 190, 250), 0.8); d.r(56, 20, 10, 16, 2, QColor(60, 70, 90)); };
        m[QStringLiteral("bicycle")] = [](D& d) { for (int x : {24, 76}) { d.arc(x, 64, 18, 18, 0, 360, 3, kDark); d.e(x, 64, 3, 3, kDark, 0); } d.line(24, 64, 44, 40, 3, QColor(230, 60, 80)); d.line(44, 40, 70, 40, 3, QColor(230, 60, 80)); d.line(70, 40, 76, 64, 3, QColor(230, 60, 80)); d.line(44, 40, 50, 64, 3, QColor(230, 60, 80)); d.line(50, 64, 24, 64, 3, QColor(230, 60, 80)); d.line(70, 40, 66, 28, 3, kDark); d.line(60, 28, 72, 28, 3, kDark); d.r(36, 32, 14, 5, 2, kDark); };
        // people
        m[QStringLiteral("man")] = [](D& d) { person(d, QColor(90, 150, 110), false, false, false); };
        m[QStringLiteral("boy")] = [](D& d) { person(d, QColor(250, 160, 60), false, false, true); };
        m[QStringLiteral("father")] = [](D& d) { person(d, QColor(70, 120, 200), false, false, false); d.path([] { QPainterPath pp; pp.moveTo(38, 48); pp.cubicTo(40, 58, 60, 58, 62, 48); pp.cubicTo(56, 52, 44, 52, 38, 48); return pp; }(), QColor(70, 45, 30), 0.6); };
        m[QStringLiteral("mother")] = [](D& d) { person(d, QColor(200, 90, 150), true, false, false); };
        m[QStringLiteral("brother")] = [](D& d) { person(d, QColor(250, 160, 50), false, false, true); };
        m[QStringLiteral("sister")] = [](D& d) { person(d, QColor(120, 190, 110), true, false, true); };
        m[QStringLiteral("grandfather")] = [](D& d) { person(d, QColor(150, 120, 90), false, true, false, 4); };
        m[QStringLiteral("grandmother")] = [](D& d) { person(d, QColor(160, 120, 190), true, true, false); };
        // A plain white coat plus a stethoscope arc and a red-cross badge.
        m[QStringLiteral("doctor")] = [](D& d) { person(d, Qt::white, false, false, false); d.arc(50, 70, 10, 10, 180, 180, 2, kDark); d.e(50, 82, 3, 3, QColor(150, 150, 160)); d.r(64, 72, 10, 10, 1, QColor(230, 60, 60), 0); d.r(67.5, 70, 3, 14, 0, Qt::white, 0); d.r(62, 75.5, 14, 3, 0, Qt::white, 0); };
        m[QStringLiteral("teacher")] = [](D& d) { person(d, QColor(120, 100, 200), true, false, false); d.r(62, 70, 24, 18, 2, QColor(60, 130, 210)); };
        m[QStringLiteral("police")] = [](D& d) { person(d, QColor(40, 70, 140), false, false, false, 1, QColor(40, 70, 140)); d.path(starPath(36, 76, 5, 2.2), QColor(250, 210, 50), 0.6); };
        m[QStringLiteral("cook")] = [](D& d) { person(d, Qt::white, false, false, false, 2); d.e(50, 80, 3, 3, QColor(220, 60, 60), 0.6); };
        m[QStringLiteral("farmer")] = [](D& d) { person(d, QColor(90, 160, 80), false, false, false, 3); d.line(80, 100, 90, 40, 2.5, kBrown); };
        m[QStringLiteral("pilot")] = [](D& d) { person(d, QColor(40, 60, 110), false, false, false, 1, QColor(40, 60, 110)); d.path([] { QPainterPath pp; pp.moveTo(30, 76); pp.lineTo(40, 72); pp.lineTo(44, 76); pp.lineTo(40, 80); pp.closeSubpath(); return pp; }(), QColor(250, 210, 50), 0.6); };
        // colours, digits, shapes
        const std::pair<const char*, QColor> colours[] = {{"red", QColor(230, 40, 40)}, {"blue", QColor(40, 110, 230)}, {"green", QColor(50, 170, 60)}, {"yellow", QColor(255, 220, 30)}, {"white", QColor(255, 255, 255)}, {"black", QColor(30, 30, 35)}, {"orange", QColor(250, 140, 20)}, {"purple", QColor(140, 60, 180)}};
        // Each colour gives an id "color-" plus its name, e.g. "color-red", showing a paint blob
        // and a brush whose tip has that colour.
        for (const auto& [name, c] : colours) {
            // Structured bindings cannot be captured by a lambda before C++20, so the colour is
            // copied into a named local first; the arrows loop uses an init-capture for the same
            // reason.
            const QColor col = c;
            m[QStringLiteral("color-") + QLatin1String(name)] = [col](D& d) {
                d.path([] { QPainterPath pp; pp.moveTo(50, 12); pp.cubicTo(80, 10, 92, 40, 84, 62); pp.cubicTo(76, 88, 30, 92, 18, 70); pp.cubicTo(6, 48, 20, 14, 50, 12); return pp; }(), col, 2);
                d.p.save(); d.p.translate(60, 70); d.p.rotate(-35); d.r(0, -4, 36, 8, 3, QColor(200, 150, 90)); d.r(-10, -6, 12, 12, 4, col, 1.2); d.p.restore();
            };
        }
        m[QStringLiteral("palette")] = [](D& d) { d.e(50, 52, 42, 34, QColor(240, 210, 160)); d.e(64, 66, 7, 6, QColor(255, 252, 240)); const QColor cs[] = {QColor(230, 40, 40), QColor(40, 110, 230), QColor(255, 220, 30), QColor(50, 170, 60), QColor(140, 60, 180)}; for (int i = 0; i < 5; ++i) d.e(26 + i * 11, 40 + (i % 2) * 8, 6, 6, cs[i], 1); };
        // Ids "digit-1" to "digit-10": the left half shows the number in Arabic-Indic digits, the
        // right half in Western digits, and below are n dots in rows of five.
        for (int n = 1; n <= 10; ++n)
            m[QStringLiteral("digit-%1").arg(n)] = [n](D& d) {
                static const char16_t indic[] = u"٠١٢٣٤٥٦٧٨٩";
                QString t;
                // Each decimal digit indexes the table by its value, so 10 becomes two characters.
                for (QChar ch : QString::number(n)) t += QChar(indic[ch.digitValue()]);
                d.r(6, 6, 88, 56, 10, QColor(255, 240, 200));
                d.text(QRectF(6, 4, 44, 58), t, QColor(220, 60, 60), 34);
                d.text(QRectF(50, 4, 44, 58), QString::number(n), QColor(40, 110, 220), 30);
                // Dot i sits in column i % 5 and row i / 5, so i = 7 lands at (50, 86).
                for (int i = 0; i < n; ++i) d.e(14 + (i % 5) * 18, 72 + (i / 5) * 14, 6, 6, QColor(250, 170, 40));
            };
        m[QStringLiteral("circle")] = [](D& d) { d.e(50, 50, 38, 38, QColor(240, 80, 80), 2); };
        m[QStringLiteral("square")] = [](D& d) { d.r(14, 14, 72, 72, 2, QColor(70, 140, 240), 2); };
        m[QStringLiteral("triangle")] = [](D& d) { d.poly({{50, 10}, {92, 86}, {8, 86}}, QColor(70, 190, 90), 2); };
        m[QStringLiteral("rectangle")] = [](D& d) { d.r(6, 26, 88, 48, 2, QColor(250, 180, 40), 2); };
        m[QStringLiteral("rhombus")] = [](D& d) { d.poly({{50, 6}, {88, 50}, {50, 94}, {12, 50}}, QColor(160, 90, 220), 2); };
        m[QStringLiteral("oval")] = [](D& d) { d.e(50, 50, 44, 28, QColor(240, 110, 180), 2); };
        m[QStringLiteral("shape-star")] = [](D& d) { d.path(starPath(50, 54, 44, 19), QColor(255, 200, 30), 2); };
        // seasons, directions, ordinals, computer, prayer
        for (const char* s : {"summer", "spring", "autumn", "winter"}) m[QLatin1String(s)] = [s = QString::fromLatin1(s)](D& d) { season(d, s); };
        // Rotations for arrow(): 0 points up, 90 right, 180 down, 270 left.
        const std::pair<const char*, double> arrows[] = {{"up", 0}, {"right", 90}, {"down", 180}, {"left", 270}};
        for (const auto& [name, a] : arrows) m[QLatin1String(name)] = [a = a](D& d) { arrow(d, a, QColor(250, 150, 40)); };
        // dir-up has no case of its own in directionScene and keeps the ball above the box.
        for (const char* w : {"up", "down", "right", "left", "front", "behind"}) m[QStringLiteral("dir-") + QLatin1String(w)] = [w = QString::fromLatin1(w)](D& d) { directionScene(d, w); };
        // Empty placeholders so knownSubject accepts ordinal ids; drawSubject handles every id
        // starting with "ordinal-" before the lookup, so these never run from there.
        for (int n = 1; n <= 10; ++n) m[QStringLiteral("ordinal-%1").arg(n)] = [](D&) {}; // drawn wide, see drawSubject
        m[QStringLiteral("monitor")] = [](D& d) { d.r(8, 10, 84, 60, 5, QColor(70, 80, 100)); d.r(14, 16, 72, 48, 2, QColor(120, 200, 250)); d.e(36, 40, 8, 8, QColor(255, 220, 60), 0); d.poly({{50, 64}, {40, 84}, {60, 84}}, QColor(90, 100, 120)); d.r(28, 84, 44, 6, 2, QColor(90, 100, 120)); };
        m[QStringLiteral("keyboard")] = [](D& d) { d.r(4, 30, 92, 44, 5, QColor(80, 90, 110)); for (int r = 0; r < 3; ++r) for (int k = 0; k < 9; ++k) d.r(9 + k * 9.5, 35 + r * 11, 8, 8, 1.5, QColor(235, 235, 245), 0.6); d.r(26, 35 + 33, 48, 0, 1, Qt::white, 0); };
        m[QStringLiteral("computer-mouse")] = [](D& d) { d.arc(50, 16, 20, 12, 0, 180, 2.5, kDark); d.e(50, 58, 24, 34, QColor(230, 232, 240)); d.line(50, 26, 50, 50, 1.5, kDark); d.r(47, 32, 6, 10, 3, QColor(120, 130, 150)); };
        m[QStringLiteral("tower")] = [](D& d) { d.r(28, 8, 44, 84, 5, QColor(80, 90, 110)); d.r(34, 16, 32, 8, 2, QColor(50, 55, 70)); d.r(34, 30, 32, 8, 2, QColor(50, 55, 70)); d.e(50, 74, 6, 6, QColor(90, 220, 120)); };
        m[QStringLiteral("speakers")] = [](D& d) { for (int x : {8, 58}) { d.r(x, 20, 34, 64, 5, QColor(80, 90, 110)); d.e(x + 17, 64, 12, 12, QColor(40, 45, 55)); d.e(x + 17, 34, 6, 6, QColor(40, 45, 55)); } for (int i = 0; i < 3; ++i) d.arc(50, 50, 4 + i * 5, 8 + i * 5, -40, 80, 1.5, QColor(250, 150, 40)); };
        m[QStringLiteral("printer")] = [](D& d) { d.r(26, 12, 48, 24, 2, Qt::white); d.r(10, 34, 80, 36, 6, QColor(90, 100, 120)); d.r(24, 62, 52, 30, 2, Qt::white); for (int i = 0; i < 3; ++i) d.line(30, 70 + i * 6, 70, 70 + i * 6, 1.2, QColor(120, 160, 220)); d.e(80, 44, 3, 3, QColor(90, 220, 120), 0); };
        m[QStringLiteral("mic")] = [](D& d) { d.r(36, 8, 28, 50, 14, QColor(90, 100, 120)); for (int i = 0; i < 4; ++i) d.line(40, 20 + i * 8, 60, 20 + i * 8, 1, QColor(160, 170, 190)); d.arc(50, 44, 22, 22, 180, 180, 3, kDark); d.line(50, 66, 50, 84, 3, kDark); d.r(34, 84, 32, 6, 2, kDark); };
        // Eight prayer poses share prayingFigure; each painter holds its own copy of the pose
        // string.
        for (const char* pose : {"pose-stand", "pose-takbir", "pose-qiyam", "pose-ruku", "pose-sujud", "pose-sit", "pose-tashahhud", "pose-tasleem"})
            m[QLatin1String(pose)] = [pose = QString::fromLatin1(pose)](D& d) { prayingFigure(d, pose); };
        // Wash steps go to washFigure; pose-niya matches no body part and gets the label instead
        // of drops.
        for (const char* pose : {"pose-niya", "pose-hands", "pose-mouth", "pose-nose", "pose-face", "pose-arms", "pose-head", "pose-ears", "pose-feet"})
            m[QLatin1String(pose)] = [pose = QString::fromLatin1(pose)](D& d) { washFigure(d, pose); };
        return m;
    }();
    return all;
}

} // namespace

// Asks for one Arabic face with a second as fallback; the pixel size is truncated and kept at
// least 1, so 0.5 becomes 1 and 7.9 becomes 7.
QFont arabicFont(double pixelSize, bool bold)
{
    QFont f(QStringLiteral("Noto Naskh Arabic"));
    f.setFamilies({QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Amiri")});
    f.setPixelSize(std::max(1, int(pixelSize)));
    f.setBold(bold);
    return f;
}

// Picks a face by content, shrinks it until the wrapped text fits r, draws an optional halo and
// then the text, and restores the painter's state at the end.
void drawArabic(QPainter& p, const QRectF& r, const QString& text, QColor colour, double pixelSize, bool bold, QColor halo)
{
    QFont f = arabicFont(pixelSize, bold);
    bool arabicLetters = false;
    // The text counts as Arabic only if some character is an Arabic-script letter; digits and
    // signs alone don't.
    for (QChar c : text) arabicLetters |= c.script() == QChar::Script_Arabic && c.isLetter();
    if (!arabicLetters) {
        // Signs and Western digits: a Latin face, whose line height fits its glyphs.
        f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")});
        f.setFamily(QStringLiteral("DejaVu Sans"));
    }
    // At most 30 rounds, each taking off a twelfth of the size and at least 1 px, until the text
    // fits within half a pixel: 40 goes to 37, 34, 32 and on. At 6 px it stops shrinking, and text
    // that still overflows is drawn as it is.
    for (int i = 0; i < 30; ++i) {
        const QRectF need = QFontMetricsF(f).boundingRect(r, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (need.width() <= r.width() + 0.5 && need.height() <= r.height() + 0.5) break;
        f.setPixelSize(std::max(6, f.pixelSize() - std::max(1, f.pixelSize() / 12)));
    }
    p.save();
    p.setFont(f);
    // Right-to-left layout orders mixed Arabic and Latin runs and wraps lines the way Arabic
    // reads.
    p.setLayoutDirection(Qt::RightToLeft);
    // A halo with alpha 0 means none; otherwise the text is stamped at all 24 offsets up to 2 px,
    // skipping the centre, before the real text covers the middle.
    if (halo.alpha()) {
        p.setPen(halo);
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (dx || dy) p.drawText(r.translated(dx, dy), Qt::AlignCenter | Qt::TextWordWrap, text);
    }
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
    p.restore();
}

// True for every registered id, the empty ordinal placeholders included.
bool knownSubject(const QString& id) { return subjects().contains(id); }

void drawSubject(QPainter& p, const QRectF& r, const QString& id, int frame)
{
    // Ordinal scenes take the whole rectangle; the text after "ordinal-" is the child's number,
    // and a non-number gives 0, which lights no child.
    if (id.startsWith(QLatin1String("ordinal-"))) {
        ordinalScene(p, r, id.mid(8).toInt(), frame);
        return;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The 100-unit box is scaled to the shorter side and centred: a 200 by 100 rectangle at the
    // origin gives s = 1 and an offset of (50, 0).
    const double s = std::min(r.width(), r.height()) / 100.0;
    p.translate(r.center().x() - 50 * s, r.center().y() - 50 * s);
    p.scale(s, s);
    // Subjects that animate themselves are left out of the hop.
    if (frame > 0 && !id.startsWith(QLatin1String("ordinal")) && id != QLatin1String("sun") && id != QLatin1String("ball")
        && id != QLatin1String("balloon") && id != QLatin1String("candle")) {
        // A gentle hop for the animated pictures.
        const double hop = (frame % 4 == 1 || frame % 4 == 3) ? 3 : frame % 4 == 2 ? 6 : 0;
        // The picture rises by 0, 3, 6, 3 units for frame % 4 of 0, 1, 2, 3, a hop that repeats
        // every four frames.
        p.translate(0, -hop);
    }
    D d{p, frame};
    const auto it = subjects().find(id);
    // An unknown id draws a yellow box with a question mark and logs a warning, so the build
    // carries on instead of stopping as factsOf does.
    if (it != subjects().end()) (*it)(d);
    else {
        d.r(10, 10, 80, 80, 12, QColor(255, 230, 150));
        d.text(QRectF(10, 10, 80, 80), QStringLiteral("؟"), QColor(200, 80, 40), 50);
        qWarning("no drawing for %s", qPrintable(id));
    }
    p.restore();
}

// The image has kArtScale times as many pixels as the design size, and the device pixel ratio lets
// painters keep working in design units; it starts fully transparent.
QImage artCanvas(QSize design, QImage::Format format)
{
    QImage img(design * kArtScale, format);
    img.setDevicePixelRatio(kArtScale);
    img.fill(Qt::transparent);
    return img;
}

// Paints the background, then the subject, then an optional caption band in the bottom 22% of the
// height.
QImage subjectPicture(const QString& id, QSize size, const QString& caption, int frame, QColor background)
{
    QImage img = artCanvas(size);
    img.fill(background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double capH = caption.isEmpty() ? 0 : size.height() * 0.22;
    // 6% side margins, 5% at the top, and the height less the caption: 200 by 150 with a caption
    // gives capH 33 and an art area of (12, 7.5, 176, 102).
    const QRectF art(size.width() * 0.06, size.height() * 0.05, size.width() * 0.88, size.height() * 0.9 - capH);
    drawSubject(p, art, id, frame);
    // The caption font starts at 80% of the band, 26.4 px for a 33 px band, and drawArabic shrinks
    // it if the caption needs more room.
    if (!caption.isEmpty())
        drawArabic(p, QRectF(2, size.height() - capH - 2, size.width() - 4, capH), caption, QColor(40, 60, 120), capH * 0.8);
    return img;
}
