// SPDX-License-Identifier: GPL-3.0-or-later
// The 32 skins: each screen's background artwork (with light panels where its widgets go),
// its outline and its named buttons with normal, hover and pressed pictures.
#include "Arabic.h"
#include "Art.h"
#include "Builder.h"
#include "LayoutCheck.h"
#include "program/CourseScreens.h"
#include "Tables.h"
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <array>
#include <functional>

using namespace course;

namespace {

enum class Look { Pill, Key, Card, Shape, Arrow };

struct Btn {
    QString name;
    QRect rect;
    QString caption;
    QColor colour;
    QString icon;        // an Art subject drawn on the button, or empty
    Look look = Look::Pill;
};

// Everything needed to paint one skin's background and buttons and to write its .skn text.
// `panels` holds raw widget places in skin pixels, which drawnPanels merges and pads before they
// are painted.
struct SkinPlan {
    QString file;                     // "Main.skn"
    QString title;                    // the banner text
    QColor theme;
    std::vector<QRect> panels;        // where the screen's widgets stand
    std::vector<std::pair<QRect, QString>> notes; // small captions drawn on the background
    std::vector<Btn> buttons;
    // Painted onto the background after the panels and notes, so anything it draws covers them.
    // For a splash it is painted right after the bubbles and hill. counters() chains onto an extra
    // that is already set instead of discarding it.
    std::function<void(QPainter&)> extra;
    // A splash gets no banner, decorations, panels or notes, and its region uses the cloud
    // outline. sampleSkinLayouts leaves it out.
    bool splash = false;
    bool darkPanels = false;          // for screens whose texts are light (yellow, white, pink)
};

// Converts twips to skin pixels at 15 twips per pixel, rounding left, top, width and height
// separately. For example, (1500, 750, 3000, 450) becomes (100, 50, 200, 30).
QRect tw(int l, int t, int w, int h) { return QRect(qRound(l / 15.0), qRound(t / 15.0), qRound(w / 15.0), qRound(h / 15.0)); }

// A widget's place from a screen's facts record, in skin pixels.
QRect placed(const ScreenFacts& f, const QString& widget, int index = -1)
{
    // f.place yields a null rectangle when the screen has no place for that widget and index.
    // qFatal then ends the build, so callers never get an empty rectangle back.
    const QRect t = f.place(widget, index);
    if (t.isNull())
        qFatal("%s has no place for %s(%d)", qPrintable(f.name), qPrintable(widget), index);
    return tw(t.x(), t.y(), t.width(), t.height());
}

// Panels behind every widget place of a screen.
std::vector<QRect> panelsOf(const ScreenFacts& f)
{
    // One rectangle per widget place, not merged. drawnPanels later unites the ones that overlap.
    std::vector<QRect> panels;
    for (const WidgetPlace& p : f.places)
        panels.push_back(tw(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()));
    return panels;
}

// Colours shared by the standard buttons in std_; several screens also reuse them for their own
// buttons.
const QColor kExit(235, 95, 80), kRecord(220, 60, 110), kSound(60, 170, 100), kTest(150, 90, 220), kNav(250, 150, 40),
    kNewQ(40, 160, 200), kKey(70, 140, 230);

Btn std_(const QString& name, QRect r)
{
    // Built once, on the first call. It maps a standard button name to its caption, colour and Art
    // icon. An empty icon means the pill shows text only.
    static const QHash<QString, std::tuple<QString, QColor, QString>> look = {
        {QStringLiteral("ButExit"), {QStringLiteral("خروج"), kExit, QStringLiteral("door")}},
        {QStringLiteral("ButRecord"), {QStringLiteral("تسجيل"), kRecord, QStringLiteral("mic")}},
        {QStringLiteral("ButSound"), {QStringLiteral("استماع"), kSound, QStringLiteral("speakers")}},
        {QStringLiteral("ButTest"), {QStringLiteral("اختبار"), kTest, QStringLiteral("star")}},
        {QStringLiteral("NewQ"), {QStringLiteral("سؤال جديد"), kNewQ, QString()}},
        {QStringLiteral("Butok"), {QStringLiteral("موافق"), kSound, QString()}},
        {QStringLiteral("ButNext"), {QStringLiteral("التالي"), kNav, QString()}},
        {QStringLiteral("Next"), {QStringLiteral("التالي"), kNav, QString()}},
        {QStringLiteral("ButPrev"), {QStringLiteral("السابق"), kNav, QString()}},
        {QStringLiteral("Prev"), {QStringLiteral("السابق"), kNav, QString()}},
    };
    // A name missing from the table falls back to the name itself as caption, the navigation
    // colour and no icon. Any name therefore still yields a drawable Pill.
    const auto [caption, colour, icon] = look.value(name, {name, kNav, QString()});
    return {name, r, caption, colour, icon, Look::Pill};
}

// The bottom row: "ButExit" at the left, the others from the right edge leftwards.
void bottomBar(SkinPlan& s, const QStringList& names, int width = 128)
{
    // x is the left edge of the right-most slot. With width 128 the slots fall at 656, 518, 380,
    // and so on, each 10 pixels from the next.
    int x = 800 - 16 - width;
    for (const QString& n : names) {
        // ButExit always takes the fixed slot at x 16 and uses no right-hand slot, so its place in
        // the list does not move the other buttons.
        if (n == QLatin1String("ButExit")) { s.buttons.push_back(std_(n, QRect(16, 540, width, 52))); continue; }
        s.buttons.push_back(std_(n, QRect(x, 540, width, 52)));
        x -= width + 10;
    }
}

// Paints three copies of the shape, the farthest first. They sit at offset × 1.9, 1.6 and 1.3 with
// alpha/4, alpha/3 and alpha/2, so the overlaps make the shadow darkest nearest the shape. The
// painter is left with NoPen and a shadow brush.
void softShadow(QPainter& p, const QPainterPath& shape, QPointF offset, int alpha)
{
    for (int i = 3; i >= 1; --i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, alpha / (i + 1)));
        p.drawPath(shape.translated(offset * (1 + i * 0.3)));
    }
}

// Gives a Shape button its outline from its subject id. Sizes come from the shorter side, so a
// circle or square stays regular in a rectangle that is not square. Any id not tested here, "star"
// included, falls through to the five-pointed star.
QPainterPath shapeOutline(const QString& id, const QRectF& r)
{
    QPainterPath pp;
    const QPointF c = r.center();
    const double w = r.width(), h = r.height();
    if (id == QLatin1String("circle")) pp.addEllipse(c, std::min(w, h) * 0.45, std::min(w, h) * 0.45);
    else if (id == QLatin1String("square")) { const double s = std::min(w, h) * 0.82; pp.addRect(QRectF(c.x() - s / 2, c.y() - s / 2, s, s)); }
    else if (id == QLatin1String("triangle")) pp.addPolygon(QPolygonF({QPointF(c.x(), r.top() + h * 0.06), QPointF(r.right() - w * 0.06, r.bottom() - h * 0.08), QPointF(r.left() + w * 0.06, r.bottom() - h * 0.08)})), pp.closeSubpath();
    else if (id == QLatin1String("rectangle")) pp.addRect(QRectF(r.left() + w * 0.04, c.y() - h * 0.28, w * 0.92, h * 0.56));
    else if (id == QLatin1String("rhombus")) pp.addPolygon(QPolygonF({QPointF(c.x(), r.top() + 4), QPointF(r.right() - 6, c.y()), QPointF(c.x(), r.bottom() - 4), QPointF(r.left() + 6, c.y()), QPointF(c.x(), r.top() + 4)}));
    else if (id == QLatin1String("oval")) pp.addEllipse(c, w * 0.46, h * 0.32);
    else {
        // The star's outer radius is 0.48 of the shorter side and its inner radius 0.45 of that.
        // Its ten points alternate outer and inner every 36°, starting straight up at -90°, and
        // the star is shifted 4 pixels down to look centred.
        const double ro = std::min(w, h) * 0.48, ri = ro * 0.45;
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? ri : ro;
            const QPointF pt(c.x() + rr * std::cos(a), c.y() + 4 + rr * std::sin(a));
            // The first point starts the subpath; the other nine are joined to it with lines.
            i ? pp.lineTo(pt) : pp.moveTo(pt);
        }
        pp.closeSubpath();
    }
    return pp;
}

QPainterPath arrowOutline(const QString& dir, const QRectF& r)
{
    // An arrow pointing the way its name says, filling r.
    QTransform t;
    t.translate(r.center().x(), r.center().y());
    // The arrow is built pointing up around the origin, then rotated clockwise and moved to the
    // rectangle's centre. Any name other than Up, Right or Down gets 270°, which points left.
    const double angle = dir == QLatin1String("Up") ? 0 : dir == QLatin1String("Right") ? 90 : dir == QLatin1String("Down") ? 180 : 270;
    t.rotate(angle);
    const bool side = angle == 90 || angle == 270;
    // For a sideways arrow the length runs along the width, so width and height swap, each inset
    // by 3 pixels. Right in a 120×100 rectangle gives len 57 and half 47.
    const double len = (side ? r.width() : r.height()) / 2 - 3, half = (side ? r.height() : r.width()) / 2 - 3;
    // Seven points: a shaft half as wide as the head runs from the tail at +len to -0.1·len, where
    // the head widens to ±half, with the tip at -len.
    QPolygonF poly({QPointF(-half * 0.5, len), QPointF(-half * 0.5, -len * 0.1), QPointF(-half, -len * 0.1), QPointF(0, -len),
                    QPointF(half, -len * 0.1), QPointF(half * 0.5, -len * 0.1), QPointF(half * 0.5, len)});
    QPainterPath pp;
    pp.addPolygon(t.map(poly));
    pp.closeSubpath();
    return pp;
}

enum class State { Normal, Hover, Pressed };

// Draws one state of a button at its own rectangle's size on a transparent canvas. When `mask` is
// given, the same outline is also filled in black into it, for the skin's hit test.
QImage buttonImage(const Btn& b, State st, QImage* mask = nullptr)
{
    const QSize size = b.rect.size();
    QImage img = artCanvas(size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A pressed button moves down 2 pixels and its shadow offset drops from 3 to 1.5, so it looks
    // pushed in. Hover and press only change the brightness of the same colour.
    const double down = st == State::Pressed ? 2 : 0;
    QColor base = b.colour;
    if (st == State::Hover) base = base.lighter(118);
    if (st == State::Pressed) base = base.darker(115);
    // The body leaves room on the right and bottom for the shadow. A 128×52 button gets a 121×45
    // body at (3, 2), or at (3, 4) when pressed.
    const QRectF body = QRectF(3, 2 + down, size.width() - 7, size.height() - 7);
    QPainterPath shape;
    if (b.look == Look::Shape) shape = shapeOutline(b.icon, body.adjusted(4, 4, -4, -4));
    else if (b.look == Look::Arrow) shape = arrowOutline(b.name, body);
    else shape.addRoundedRect(body, b.look == Look::Key ? 12 : std::min(body.height() / 2, 20.0), b.look == Look::Key ? 12 : std::min(body.height() / 2, 20.0));
    softShadow(p, shape, QPointF(1.5, st == State::Pressed ? 1.5 : 3), 120);
    // The hover ring is drawn before the face, so the face covers its inner half and only a glow
    // shows outside the edge.
    if (st == State::Hover) {
        p.setPen(QPen(QColor(255, 240, 90, 200), 6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    // A card's face is a white gradient, while its frame and caption strip keep the button colour.
    const QColor face = b.look == Look::Card ? QColor(255, 255, 255) : base;
    g.setColorAt(0, face.lighter(135));
    g.setColorAt(0.5, face);
    g.setColorAt(1, face.darker(118));
    p.setPen(QPen(base.darker(150), b.look == Look::Card ? 3 : 2));
    p.setBrush(g);
    p.drawPath(shape);
    // The gloss is an ellipse clipped to the shape, reaching above the body so only its lower
    // curve shows across the upper part. Cards and shapes go without it.
    if (b.look != Look::Card && b.look != Look::Shape) {
        // glossy top
        p.save();
        p.setClipPath(shape);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawEllipse(QRectF(body.left() - body.width() * 0.1, body.top() - body.height() * 0.55, body.width() * 1.2, body.height() * 0.95));
        p.restore();
    }
    const QRectF inner = body.adjusted(6, 3, -6, -3);
    switch (b.look) {
    case Look::Card: {
        // The caption strip takes 28% of the inner height, at most 40 pixels, and none when the
        // caption is empty. A 134×160 family card has an inner box of 115×147 and a 40-pixel
        // strip; the picture fills the rest.
        const double capH = b.caption.isEmpty() ? 0 : std::min(40.0, inner.height() * 0.28);
        drawSubject(p, QRectF(inner.left(), inner.top() + 2, inner.width(), inner.height() - capH - 2), b.icon);
        if (capH > 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(base);
            p.drawRoundedRect(QRectF(inner.left(), inner.bottom() - capH, inner.width(), capH), 8, 8);
            drawArabic(p, QRectF(inner.left(), inner.bottom() - capH - 2, inner.width(), capH + 2), b.caption, Qt::white, capH * 0.75);
        }
        break;
    }
    // Shape buttons carry no text; their outline and colour alone show what they are.
    case Look::Shape:
        break;
    case Look::Key:
        drawArabic(p, inner, b.caption, Qt::white, inner.height() * 0.72, true, base.darker(160));
        break;
    case Look::Arrow:
        // The text keeps to the middle 60% of the inner box so that it stays within the arrow's
        // shaft and head.
        drawArabic(p, inner.adjusted(inner.width() * 0.2, inner.height() * 0.2, -inner.width() * 0.2, -inner.height() * 0.2), b.caption, Qt::white,
                   std::min(inner.width(), inner.height()) * 0.3, true, base.darker(160));
        break;
    case Look::Pill: {
        QRectF textBox = inner;
        if (!b.icon.isEmpty()) {
            // The icon disc sits at the right end of the pill, 95% of the inner height across, and
            // the text box ends 2 pixels left of it. Its font is capped at 30 pixels.
            const double d = inner.height() * 0.95;
            const QRectF iconBox(inner.right() - d, inner.center().y() - d / 2, d, d);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 230));
            p.drawEllipse(iconBox);
            drawSubject(p, iconBox.adjusted(d * 0.12, d * 0.12, -d * 0.12, -d * 0.12), b.icon);
            textBox.setRight(iconBox.left() - 2);
        }
        drawArabic(p, textBox, b.caption, Qt::white, std::min(textBox.height() * 0.62, 30.0), true, base.darker(170));
        break;
    }
    }
    p.end();
    // The mask has the image's size and is filled with the same path, including the state's
    // 2-pixel press offset. skins() asks for it only with the Normal state.
    if (mask) {
        // Only for hit testing, which takes it stretched to the button: design pixels do.
        *mask = QImage(size, QImage::Format_ARGB32);
        mask->fill(Qt::transparent);
        QPainter m(mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.fillPath(shape, Qt::black);
    }
    return img;
}

// Pixels of free space between two rectangles, the nearer way; 0 where they touch or overlap.
int gapBetween(const QRect& a, const QRect& b)
{
    // QRect's right() and bottom() are inclusive, hence the -1. When a.right() is 99 and b.left()
    // is 110, pixels 100 to 109 are free, a gap of 10. The larger of dx and dy is the axis they
    // are apart on, and negatives clamp to 0.
    const int dx = std::max(b.left() - a.right() - 1, a.left() - b.right() - 1);
    const int dy = std::max(b.top() - a.bottom() - 1, a.top() - b.bottom() - 1);
    return std::max(0, std::max(dx, dy));
}

// The panels as drawn: places that overlap (screens sharing the skin put their widgets in
// the same spot a little differently) share one panel; the places of a row get the row's
// height; each panel keeps a margin around its places that stops short of its neighbours;
// and none reaches past the window's edge.
std::vector<QRect> drawnPanels(const SkinPlan& s)
{
    std::vector<QRect> rects = s.panels;
    // Repeats until one whole scan finds no overlapping pair. A union can grow into rectangles it
    // did not touch before, and erase shifts the indices, so each merge starts the scan again.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j)
                if (rects[i].intersects(rects[j])) {
                    rects[i] = rects[i].united(rects[j]);
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
    }
    // A panel is lengthened down to the bottom of another panel whose top is within 3 pixels,
    // which reaches lower and is less than 1.5 times as tall, but only if the lengthened rectangle
    // meets no other panel. A 30-high field beside a 40-high one at the same top grows to 40.
    std::vector<QRect> rows = rects;
    for (size_t i = 0; i < rects.size(); ++i)
        for (const QRect& other : rects) {
            if (std::abs(other.top() - rects[i].top()) > 3 || other.bottom() <= rows[i].bottom() || other.height() >= rects[i].height() * 3 / 2)
                continue;
            QRect longer = rows[i];
            longer.setBottom(other.bottom());
            if (std::none_of(rects.begin(), rects.end(), [&](const QRect& r) { return r != rects[i] && r.intersects(longer); }))
                rows[i] = longer;
        }
    std::vector<QRect> out;
    // The window is 800×600 with a 4-pixel border kept clear.
    const QRect inside(4, 4, 792, 592);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The margin is 6 pixels, cut to half the gap to the nearest other row. With an 8-pixel
        // gap both neighbours get 4, so padded panels can meet but never overlap.
        int margin = 6;
        for (size_t j = 0; j < rows.size(); ++j)
            if (j != i) margin = std::min(margin, gapBetween(rows[i], rows[j]) / 2);
        out.push_back(rows[i].adjusted(-margin, -margin, margin, margin).intersected(inside));
    }
    return out;
}

// The title banner at the top middle, lowered no further than the panels below it allow;
// none where they leave no room.
QRect bannerRect(const SkinPlan& s)
{
    // The banner box is 300×46, centred at the top from x 250 to 549.
    if (s.title.isEmpty() || s.splash) return {};
    QRect r(250, 6, 300, 46);
    // Each drawn panel the box still meets pulls its bottom up to 4 pixels above that panel's top.
    // A panel with top 40 leaves height 31 and the banner is kept; a panel with top 30 leaves
    // height 21 and the banner is dropped.
    for (const QRect& p : drawnPanels(s))
        if (p.intersects(r)) r.setBottom(p.top() - 4);
    return r.height() >= 28 ? r : QRect();
}

void banner(QPainter& p, const SkinPlan& s)
{
    // The banner comes from bannerRect, the same rectangle that sampleSkinLayouts reports for the
    // skin.
    const QRectF r = bannerRect(s);
    if (r.isEmpty()) return;
    const QString& title = s.title;
    const QColor theme = s.theme;
    QPainterPath pp;
    pp.addRoundedRect(r, 22, 22);
    softShadow(p, pp, QPointF(2, 3), 90);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(255, 250, 225));
    g.setColorAt(1, QColor(255, 225, 150));
    p.setPen(QPen(theme.darker(140), 3));
    p.setBrush(g);
    p.drawPath(pp);
    // The title's font is 65% of the banner height, at most 30 pixels, with 10 pixels kept clear
    // at each side.
    drawArabic(p, r.adjusted(10, 0, -10, 0), title, theme.darker(170), std::min(30.0, r.height() * 0.65));
}

void panel(QPainter& p, const QRect& r, bool dark)
{
    // A dark panel is a translucent violet meant for screens with light text; otherwise the panel
    // is translucent white. Both get the same white rim.
    QPainterPath pp;
    pp.addRoundedRect(QRectF(r), 14, 14);
    softShadow(p, pp, QPointF(1, 2), 50);
    p.setPen(QPen(QColor(255, 255, 255, 230), 2));
    p.setBrush(dark ? QColor(45, 35, 95, 190) : QColor(255, 255, 255, 120));
    p.drawPath(pp);
}

// Small friendly drawings scattered where no widget, button or banner stands.
void decorate(QPainter& p, const SkinPlan& s)
{
    static const char* ids[] = {"shape-star", "balloon", "flower", "butterfly", "sun", "kite", "ball", "star"};
    // The seed comes from the skin's file name, so each skin gets its own scatter.
    quint32 seed = qHash(s.file) ^ 0x9e3779b9u;
    int placed = 0;
    // Scans a grid with 66-pixel columns and 62-pixel rows between y 64 and 530, and stops after 7
    // drawings.
    for (int y = 64; y + 56 < 530 && placed < 7; y += 62)
        for (int x = 12; x + 56 < 790 && placed < 7; x += 66) {
            // A linear congruential step. The top byte modulo 10 being below 3 lets about three in
            // ten grid cells try for a drawing.
            seed = seed * 1664525u + 1013904223u;
            if ((seed >> 24) % 10 >= 3) continue;
            // A 12-pixel margin around the 52-pixel spot must stay clear. The banner zone, x 240
            // to 559 and y 0 to 59, is kept free whether or not a banner is drawn.
            const QRect spot(x, y, 52, 52), clear = spot.adjusted(-12, -12, 12, 12);
            bool free = !clear.intersects(QRect(240, 0, 320, 60));
            // drawnPanels is recomputed for every candidate spot; its result depends only on the
            // plan.
            for (const QRect& r : drawnPanels(s)) free = free && !clear.intersects(r);
            for (const Btn& b : s.buttons) free = free && !clear.intersects(b.rect);
            if (!free) continue;
            p.save();
            p.setOpacity(0.6);
            p.translate(spot.center());
            // Bits from the same seed choose a tilt of -20 to 19 degrees and one of the eight
            // subjects.
            p.rotate(double(int((seed >> 8) % 40) - 20));
            drawSubject(p, QRectF(-26, -26, 52, 52), QLatin1String(ids[(seed >> 16) % 8]));
            p.restore();
            ++placed;
        }
}

QImage background(const SkinPlan& s)
{
    // The background is opaque, so the format is RGB32; skins() stores it as JPEG.
    QImage img = artCanvas(QSize(800, 600), QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 0, 600);
    g.setColorAt(0, s.theme.lighter(150));
    g.setColorAt(0.6, s.theme.lighter(115));
    g.setColorAt(1, s.theme);
    p.fillRect(img.rect(), g);
    // Soft bubbles and a gentle hill give every screen the same cheerful family look.
    quint32 seed = qHash(s.file);
    // A second generator with other constants, seeded from the plain file hash, places 18 bubbles
    // with radius 10 to 49 anywhere in the window.
    for (int i = 0; i < 18; ++i) {
        seed = seed * 1103515245u + 12345u;
        const double x = (seed >> 8) % 800, y = (seed >> 4) % 600, r = 10 + (seed >> 16) % 40;
        QRadialGradient rg(QPointF(x, y), r);
        rg.setColorAt(0, QColor(255, 255, 255, 70));
        rg.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(rg);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    p.setBrush(QColor(255, 255, 255, 45));
    // The wide ellipse's top is at y 500 and most of it lies below the window, so only its upper
    // arc shows, as a hill.
    p.drawEllipse(QRectF(-200, 500, 1200, 300));
    if (s.splash) {
        // A splash returns here, so its extra sits straight on the bubbles and hill, with no
        // banner, decorations, panels or notes.
        if (s.extra) s.extra(p);
        return img;
    }
    banner(p, s);
    decorate(p, s);
    // Layers go banner, decorations, panels, notes, then extra; each later layer covers the
    // earlier ones.
    for (const QRect& r : drawnPanels(s)) panel(p, r, s.darkPanels);
    // Notes are written in a dark theme colour at 70% of their rectangle's height, over a
    // translucent white backing.
    for (const auto& [r, t] : s.notes) drawArabic(p, r, t, s.theme.darker(200), r.height() * 0.7, true, QColor(255, 255, 255, 170));
    if (s.extra) s.extra(p);
    return img;
}

// The window's outline: a one-bit mask (the window clip is one bit deep anyway), which
// decodes far faster than a full-colour picture of the screen's size. It stays at design
// size: without a Rect its pixel size is its place, and the clip is in design pixels.
QImage outline(bool cloud)
{
    // Drawn at full colour depth, then reduced to one bit.
    QImage img(800, 600, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QPainterPath pp;
    if (cloud) {
        // The splash floats as a soft cloud.
        pp.addRoundedRect(QRectF(60, 70, 680, 460), 120, 120);
        // Seven ellipses bulge from the top and bottom edges of the rounded core.
        for (auto c : {QPointF(190, 110), QPointF(330, 80), QPointF(480, 80), QPointF(620, 110), QPointF(190, 490), QPointF(400, 520), QPointF(610, 490)})
            pp.addEllipse(c, 78, 66);
        // Winding fill makes the overlapping ellipses and core fill as one area; under the default
        // odd-even rule their overlaps would cut holes.
        pp.setFillRule(Qt::WindingFill);
    } else {
        pp.addRoundedRect(QRectF(0, 0, 800, 600), 28, 28);
    }
    p.fillPath(pp, Qt::black);
    p.end();
    // The colour table maps index 0 to transparent and index 1 to opaque black, and the threshold
    // keeps the edge hard.
    return img.convertToFormat(QImage::Format_Mono, {qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 255)}, Qt::ThresholdDither);
}

QString safeName(const QString& name)
{
    QString out;
    // Keeps ASCII letters and digits, and writes any other character as "_" plus its hexadecimal
    // code. "=" becomes "_3d" and a space becomes "_20", while "ButExit" is kept as it is.
    for (QChar c : name) out += c.isLetterOrNumber() && c.unicode() < 128 ? QString(c) : QStringLiteral("_%1").arg(c.unicode(), 0, 16);
    return out;
}

// Every numbered file name of a skin lives in the skin's own folder.
QString folderOf(const QString& file)
{
    // Drops the last four characters, the extension in a name such as "Main.skn". It replaces "&",
    // prefixes "minus" to a leading "-", and lower-cases the result, so "Main.skn" gives "main".
    QString base = file.left(file.size() - 4);
    base.replace(QLatin1Char('&'), QStringLiteral("-and-"));
    if (base.startsWith(QLatin1Char('-'))) base = QStringLiteral("minus") + base;
    return base.toLower();
}

} // namespace

// Every screen's facts record, as the program's screen table gives them.
static const std::vector<const ScreenFacts*>& allScreenFacts()
{
    // Built once, on the first call, in the order of courseScreens().
    static const std::vector<const ScreenFacts*> all = [] {
        std::vector<const ScreenFacts*> facts;
        for (const ScreenEntry& entry : courseScreens())
            facts.push_back(entry.facts);
        return facts;
    }();
    return all;
}

// The facts record of a screen, by name; the build stops on a name no record has.
static const ScreenFacts& factsOf(const char* name)
{
    // A linear search. The first record with the name wins.
    for (const ScreenFacts* f : allScreenFacts())
        if (f->name == QLatin1String(name))
            return *f;
    // qFatal ends the build, so no record is returned after it.
    qFatal("no facts record for %s", name);
}

static std::vector<SkinPlan> skinPlans();
// Defined below; skins() and sampleSkinLayouts set it before calling skinPlans, which reads its
// tables from there.
extern QString g_dataDir;

// The skins the builder draws must carry every element their screens use: a screen whose
// facts name a button that no plan draws stops the build here rather than in the checker.
static void checkPlansCarryFacts(const std::vector<SkinPlan>& plans)
{
    for (const ScreenFacts* f : allScreenFacts()) {
        // Checks a screen's main skin file and each of its extra ones; an empty name is skipped.
        for (const QString& file : QStringList{f->skinFile} + f->moreSkinFiles) {
            if (file.isEmpty())
                continue;
            const auto plan = std::find_if(plans.begin(), plans.end(), [&](const SkinPlan& s) { return s.file == file; });
            if (plan == plans.end())
                qFatal("%s: no skin plan draws %s", qPrintable(f->name), qPrintable(file));
            QStringList drawn;
            for (const Btn& b : plan->buttons)
                drawn << b.name;
            // The main menu skin's animation is written by skins() as an "[Animation New
            // Animation]" section, not as a button, so its name is added here to count as drawn.
            if (file == factsOf("Frm_Main").skinFile)
                drawn << QStringLiteral("New Animation");
            // Each element the screen's facts expect in the skin must be the name of a button in
            // the plan, or the build stops.
            for (const QString& element : f->skinElements())
                if (!drawn.contains(element))
                    qFatal("%s: %s has no element %s", qPrintable(f->name), qPrintable(file), qPrintable(element));
        }
    }
}

void Builder::skins()
{
    // Must be set before skinPlans() runs, since plans read lesson tables from that folder.
    g_dataDir = data;
    // Both outline masks are shared by every skin and referenced from the .skn files as
    // "common/outline.png" or "common/cloud.png".
    tree.writeImage(QStringLiteral("Skn\\common\\outline.png"), outline(false));
    tree.writeImage(QStringLiteral("Skn\\common\\cloud.png"), outline(true));
    QHash<QByteArray, QString> shared; // identical button pictures are written once
    // Artwork with transparency is PNG; a background, opaque and the largest picture of a
    // screen, is JPEG, which decodes several times faster: a screen shows sooner.
    auto store = [&](const QImage& img, const QString& folder, const QString& name, const char* ext = ".png") {
        // The key is the SHA-1 of the raw pixel bytes followed by "WxH". A hit returns the first
        // picture's path, even from another skin's folder, and nothing new is written.
        QByteArray key = QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes())),
                                                  QCryptographicHash::Sha1) + QByteArray::number(img.width()) + 'x' + QByteArray::number(img.height());
        if (auto it = shared.find(key); it != shared.end()) return *it;
        const QString rel = folder + QLatin1Char('/') + name + QLatin1String(ext);
        // The tree takes backslash paths under "Skn\", while the returned path keeps forward
        // slashes for the .skn text.
        tree.writeImage(QStringLiteral("Skn\\") + QString(rel).replace(QLatin1Char('/'), QLatin1Char('\\')), img);
        shared.insert(key, rel);
        return rel;
    };
    // Plans are checked against the screens' facts before any skin picture is drawn.
    const std::vector<SkinPlan> plans = skinPlans();
    checkPlansCarryFacts(plans);
    for (const SkinPlan& s : plans) {
        const QString folder = folderOf(s.file);
        // The .skn text uses CRLF line ends; its first line is a ";" comment naming the file and
        // title.
        QString text = QStringLiteral("; %1: %2\r\n[Skin]\r\n").arg(s.file, s.title);
        text += QStringLiteral("Background=%1\r\n").arg(store(background(s), folder, QStringLiteral("background"), ".jpg"));
        // The Color entry is the theme darkened by 30%, written by QColor::name as "#rrggbb".
        text += QStringLiteral("Color=%1\r\n\r\n").arg(s.theme.darker(130).name());
        for (const Btn& b : s.buttons) {
            // Compares against the raw places, not the drawn panels. An overlap only warns; it
            // does not stop the build.
            for (const QRect& w : s.panels)
                if (w.intersects(b.rect)) qWarning("%s: button %s covers a widget place", qPrintable(s.file), qPrintable(b.name));
            QImage mask;
            // Only Shape and Arrow buttons get a mask. It is filled by the Normal-state call,
            // which runs before the Mask line stores it.
            const bool shaped = b.look == Look::Shape || b.look == Look::Arrow;
            const QString base = safeName(b.name);
            text += QStringLiteral("[Button %1]\r\nRect=%2,%3,%4,%5\r\n").arg(b.name).arg(b.rect.x()).arg(b.rect.y()).arg(b.rect.width()).arg(b.rect.height());
            text += QStringLiteral("Normal=%1\r\n").arg(store(buttonImage(b, State::Normal, shaped ? &mask : nullptr), folder, base));
            text += QStringLiteral("Hover=%1\r\n").arg(store(buttonImage(b, State::Hover), folder, base + QStringLiteral("_hover")));
            text += QStringLiteral("Pressed=%1\r\n").arg(store(buttonImage(b, State::Pressed), folder, base + QStringLiteral("_down")));
            if (shaped) text += QStringLiteral("Mask=%1\r\n").arg(store(mask, folder, base + QStringLiteral("_mask")));
            text += QStringLiteral("\r\n");
        }
        // Splash skins use the cloud region and all others the rounded window.
        text += QStringLiteral("[Region SkinFreeForm Object]\r\nMask=common/%1.png\r\n").arg(s.splash ? QStringLiteral("cloud") : QStringLiteral("outline"));
        // Only the main menu skin gets the 12-frame animation, each frame 180×110.
        if (s.file == factsOf("Frm_Main").skinFile) {
            QStringList frames;
            for (int f = 0; f < 12; ++f) {
                QImage img = artCanvas(QSize(180, 110));
                QPainter p(&img);
                // A balloon and stars rise, twinkle and fade.
                const double t = f / 11.0;
                drawSubject(p, QRectF(60, 40 - 30 * t, 60, 70), QStringLiteral("balloon"), f);
                for (int k = 0; k < 3; ++k) {
                    // Each star's opacity follows a sine wave whose phase is shifted by 0.3 per
                    // star.
                    p.setOpacity(std::sin((t + k * 0.3) * M_PI) * 0.9 + 0.1);
                    // Each star climbs 4 pixels a frame and returns every 12 frames, three frames
                    // apart from the next star.
                    drawSubject(p, QRectF(10 + k * 60, 60 - ((f + k * 3) % 12) * 4, 34, 34), QStringLiteral("shape-star"));
                }
                p.end();
                frames << store(img, folder, QStringLiteral("anim%1").arg(f));
            }
            // The frames are listed in order, separated by commas; Rect places the 180×110 frames
            // on the screen.
            text += QStringLiteral("\r\n[Animation New Animation]\r\nFrames=%1\r\nInterval=120\r\nRect=20,190,180,110\r\nLoops=2\r\n").arg(frames.join(QStringLiteral(", ")));
        }
        tree.writeBytes(QStringLiteral("Skn\\") + s.file, text.toUtf8());
    }
}

// ---- the screens ---------------------------------------------------------------------

static void counters(SkinPlan& s, QRect right, QRect wrong)
{
    // The two counter places become panels, and each gets a badge 12 pixels to its right.
    s.panels.push_back(right);
    s.panels.push_back(wrong);
    // Any extra already set runs first, so the badges are drawn over it.
    s.extra = [right, wrong, prev = s.extra](QPainter& p) {
        if (prev) prev(p);
        for (const auto& [r, good] : {std::pair{right, true}, std::pair{wrong, false}}) {
            // The badge is 64×40, vertically centred on its counter, green for the right counter
            // and red for the wrong one.
            const QRectF badge(r.right() + 12, r.center().y() - 20, 64, 40);
            p.setPen(QPen(Qt::white, 2));
            p.setBrush(good ? QColor(60, 180, 90) : QColor(230, 80, 80));
            p.drawRoundedRect(badge, 14, 14);
            drawArabic(p, badge, good ? QStringLiteral("صح") : QStringLiteral("خطأ"), Qt::white, 22);
        }
    };
}

// A quiz skin: panels behind the places of every screen that wears it (united where the
// screens place the same widget differently), the counters with their badges and, unless
// the caller draws its own buttons, the quiz buttons.
static SkinPlan quizPlan(const QString& file, const QString& title, QColor theme, bool quizBar = true)
{
    std::vector<WidgetPlace> united;
    // Only screens whose main skin file is this file are read; extra skin files are not.
    for (const ScreenFacts* f : allScreenFacts()) {
        if (f->skinFile != file)
            continue;
        for (const WidgetPlace& p : f->places) {
            // Places sharing a widget name and index are united into one twips rectangle, so every
            // screen's version fits inside it.
            const auto same = std::find_if(united.begin(), united.end(), [&](const WidgetPlace& u) { return u.widget == p.widget && u.index == p.index; });
            if (same == united.end())
                united.push_back(p);
            else
                same->twips = same->twips.united(p.twips);
        }
    }
    // A record holding the united places, so placed() can look them up.
    ScreenFacts all{.skinFile = file, .places = united};
    SkinPlan s{file, title, theme, {}, {}, {}, {}};
    // The two counters are left to counters(), which adds their panels and badges itself.
    for (const WidgetPlace& p : united)
        if (p.widget != QLatin1String("true_ansuer") && p.widget != QLatin1String("false_ansuer"))
            s.panels.push_back(placed(all, p.widget, p.index));
    counters(s, placed(all, QStringLiteral("true_ansuer")), placed(all, QStringLiteral("false_ansuer")));
    if (quizBar)
        bottomBar(s, quizButtons(), 150);
    return s;
}

static std::vector<Btn> keypad(int right, int top, int firstName, bool indic)
{
    // Digits 1-9 in three rows (1 at the top right), 0 under them in the middle.
    std::vector<Btn> keys;
    for (int digit = 0; digit <= 9; ++digit) {
        // Digits 1 to 9 take slots 0 to 8 and 0 takes slot 10. The column is counted from the
        // right: digit 5 is slot 4, column 1, row 1, at (right-104, top+54).
        const int slot = digit == 0 ? 10 : digit - 1;
        const int col = digit == 0 ? 1 : slot % 3, row = digit == 0 ? 3 : slot / 3;
        const QString cap = indic ? toArabicIndicDigits(QString::number(digit)) : QString::number(digit);
        // Button names are firstName plus the digit, so the pad with firstName 10 is named "10" to
        // "19".
        keys.push_back({QString::number(firstName + digit), QRect(right - 50 - col * 54, top + row * 54, 50, 50), cap, kKey, {}, Look::Key});
    }
    return keys;
}

static SkinPlan arithmeticLesson(const QString& file, bool minus, bool indic)
{
    SkinPlan s{file, minus ? QStringLiteral("الطرح") : QStringLiteral("الجمع"), minus ? QColor(120, 190, 110) : QColor(250, 170, 90), {}, {}, {}, {}};
    // Every variant uses the places of the addition screen, whichever file it is drawn for.
    s.panels = panelsOf(factsOf("Frm_Addtion"));
    s.notes = {{QRect(618, 70, 170, 26), QStringLiteral("العدد الأول")}, {QRect(12, 70, 170, 26), QStringLiteral("العدد الثاني")}};
    // The right pad is named "10" to "19" at right edge 784; the left pad, named "0" to "9", is
    // recoloured pink.
    for (const Btn& b : keypad(784, 100, 10, indic)) s.buttons.push_back(b);
    for (Btn b : keypad(178, 100, 0, indic)) { b.colour = QColor(230, 110, 160); s.buttons.push_back(b); }
    s.buttons.push_back({QStringLiteral("="), QRect(350, 220, 100, 56), QStringLiteral("="), QColor(60, 170, 100), {}, Look::Key});
    // This button switches to the other operation, so its name and caption are those of the
    // operation the lesson is not.
    s.buttons.push_back({minus ? QStringLiteral("Plus") : QStringLiteral("Mins"), QRect(630, 330, 150, 56),
                         minus ? QStringLiteral("الجمع") : QStringLiteral("الطرح"), QColor(40, 160, 200), {}, Look::Pill});
    s.buttons.push_back({QStringLiteral("ButNumType1"), QRect(630, 400, 72, 56), QStringLiteral("١٢٣"), QColor(150, 110, 210), {}, Look::Key});
    s.buttons.push_back({QStringLiteral("ButNumType2"), QRect(708, 400, 72, 56), QStringLiteral("123"), QColor(150, 110, 210), {}, Look::Key});
    // The large sign sits between the two pads, over the panels.
    s.extra = [minus](QPainter& p) { drawArabic(p, QRectF(345, 110, 110, 80), minus ? QStringLiteral("−") : QStringLiteral("+"), QColor(200, 50, 60), 70, true, Qt::white); };
    bottomBar(s, {QStringLiteral("ButExit"), QStringLiteral("ButTest"), QStringLiteral("ButRecord"), QStringLiteral("ButSound")});
    return s;
}

static SkinPlan arithmeticTest(const ScreenFacts& f, const QString& sign, QColor theme)
{
    // quizPlan without its quiz bar. The sign and "=" are drawn by this extra, and only Butok and
    // ButExit are added.
    SkinPlan s = quizPlan(f.skinFile, QStringLiteral("اختبار"), theme, false);
    s.extra = [sign](QPainter& p) {
        drawArabic(p, QRectF(345, 115, 110, 80), sign, QColor(200, 50, 60), 64, true, Qt::white);
        drawArabic(p, QRectF(365, 212, 70, 36), QStringLiteral("="), QColor(200, 50, 60), 40, true, Qt::white);
    };
    s.buttons.push_back(std_(QStringLiteral("Butok"), QRect(330, 440, 140, 60)));
    bottomBar(s, {QStringLiteral("ButExit")});
    return s;
}

static std::vector<QStringList> lessonRows(const QString& dataDir, const QString& topic)
{
    std::vector<QStringList> out;
    // Keeps the lessons.tsv rows whose first column is the topic and drops that column, so a
    // caller's index 0 is the file's second column.
    for (const QStringList& r : readTable(dataDir, QStringLiteral("lessons.tsv")))
        if (r[0] == topic) out.push_back(r.mid(1));
    return out;
}

// Set by skins() and sampleSkinLayouts before skinPlans() runs.
QString g_dataDir; // the tables folder, for the skins that show lesson words

static std::vector<SkinPlan> skinPlans()
{
    std::vector<SkinPlan> all;
    const QString D = g_dataDir;
    // The recorder buttons are shared by the lesson screens' bottom bars.
    const QStringList recorder = recorderLessonButtons();

    { // main menu
        // Main menu plan; its panels come from its screen's places.
        SkinPlan s{factsOf("Frm_Main").skinFile, QStringLiteral("هيا نتعلم العربية"), QColor(90, 160, 240), panelsOf(factsOf("Frm_Main")), {}, {}, {}};
        const std::tuple<const char*, const char*, const char*, QColor> items[] = {
            {"ButAlpha", "الحروف", "blocks", QColor(240, 90, 90)}, {"ButWord", "الكلمات", "book", QColor(250, 150, 40)},
            {"ButFamly", "الأسرة", "mother", QColor(230, 100, 170)}, {"ButFsol", "الفصول", "flower", QColor(100, 180, 80)},
            {"ButEetghat", "الاتجاهات", "up", QColor(40, 170, 200)}, {"Butyear", "الشهور", "crescent", QColor(110, 110, 210)},
            {"ButTimer", "الساعة", "clock", QColor(250, 170, 40)}, {"ButSum", "الجمع والطرح", "digit-3", QColor(240, 110, 80)},
            {"ButTabel", "جدول الضرب", "digit-10", QColor(160, 100, 220)}, {"ButAshkal", "الأشكال", "triangle", QColor(60, 170, 120)},
            {"ButArange", "الترتيب", "ordinal-1", QColor(230, 130, 60)}, {"ButDict", "القاموس المصور", "painting", QColor(70, 140, 230)},
            {"Butcomputer", "الحاسوب", "monitor", QColor(90, 120, 160)}, {"Butelsla", "الصلاة", "mosque", QColor(40, 160, 130)},
            {"ButSet", "الأناشيد", "sparrow", QColor(230, 90, 140)}};
        // Fifteen pills in five rows of three, the first at the right. Columns fall at x 600, 412
        // and 224 and rows every 88 pixels from y 74.
        for (int i = 0; i < 15; ++i) {
            const auto& [name, cap, icon, colour] = items[i];
            s.buttons.push_back({QLatin1String(name), QRect(600 - (i % 3) * 188, 74 + (i / 3) * 88, 180, 78), QString::fromUtf8(cap), colour,
                                 QLatin1String(icon), Look::Pill});
        }
        // The games button is a large card at the top left, outside the menu grid.
        s.buttons.push_back({QStringLiteral("ButTest"), QRect(20, 70, 190, 110), QStringLiteral("الألعاب"), QColor(250, 190, 40), QStringLiteral("ball"), Look::Card});
        s.buttons.push_back(std_(QStringLiteral("ButExit"), QRect(16, 540, 128, 52)));
        all.push_back(s);
    }
    { // splash
        SkinPlan s{factsOf("frm_startup").skinFile, QStringLiteral("هيا نتعلم العربية"), QColor(120, 190, 250), {}, {}, {}, {}};
        // A splash only gets its cloud scene from extra, painted on the bubbles and hill.
        s.splash = true;
        s.extra = [](QPainter& p) {
            QPainterPath cloud;
            cloud.addRoundedRect(QRectF(60, 70, 680, 460), 120, 120);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 90));
            p.drawPath(cloud);
            drawArabic(p, QRectF(120, 170, 560, 120), QStringLiteral("هيا نتعلم العربية"), QColor(210, 60, 50), 76, true, Qt::white);
            drawArabic(p, QRectF(150, 290, 500, 50), QStringLiteral("الحروف والكلمات والأرقام والألعاب"), QColor(40, 80, 150), 30, true, QColor(255, 255, 255, 200));
            const char* ids[] = {"sun", "lion", "balloon", "book", "apple", "butterfly"};
            const QRectF spots[] = {QRectF(580, 70, 110, 110), QRectF(130, 350, 120, 120), QRectF(110, 80, 90, 110), QRectF(330, 360, 130, 120), QRectF(560, 360, 110, 110), QRectF(250, 60, 90, 90)};
            for (int i = 0; i < 6; ++i) drawSubject(p, spots[i], QLatin1String(ids[i]));
        };
        all.push_back(s);
    }
    { // alphabet
        SkinPlan s{factsOf("Frm_Hega").skinFile, QStringLiteral("الحروف"), QColor(250, 140, 120), {}, {}, {}, {}};
        s.darkPanels = true;
        s.panels = panelsOf(factsOf("Frm_Hega"));
        const auto rows = readTable(D, QStringLiteral("hega.tsv"));
        // Two rows of fourteen keys, 53 pixels apart, centred on the screen, reading from the right.
        constexpr int kPitch = 53, kKey = 50, kFirstLeft = (800 + 13 * kPitch - kKey) / 2;
        // kFirstLeft is (800 + 689 - 50) / 2 = 719, so a row spans x 30 to 768. Each caption is
        // the first column of a hega.tsv row, and hues step 13° per key.
        for (int i = 0; i < 28; ++i)
            s.buttons.push_back({QStringLiteral("Ch%1").arg(i + 1), QRect(kFirstLeft - (i % 14) * kPitch, 316 + (i / 14) * 58, kKey, 52), rows[size_t(i)][0],
                                 QColor::fromHsv((i * 13) % 360, 150, 235), {}, Look::Key});
        bottomBar(s, recorder);
        all.push_back(s);
    }
    { // words
        SkinPlan s{factsOf("Frm_word").skinFile, QStringLiteral("الكلمات وأضدادها"), QColor(120, 170, 240), panelsOf(factsOf("Frm_word")), {}, {}, {}};
        s.darkPanels = true;
        // The sign sits between the two dark panels at x 385.
        s.extra = [](QPainter& p) { drawArabic(p, QRectF(385, 180, 30, 50), QStringLiteral("⇄"), QColor(250, 250, 255), 36); };
        s.buttons.push_back(std_(QStringLiteral("ButPrev"), QRect(470, 320, 150, 60)));
        s.buttons.push_back(std_(QStringLiteral("ButNext"), QRect(180, 320, 150, 60)));
        bottomBar(s, recorder);
        all.push_back(s);
    }
    { // months
        SkinPlan s{factsOf("Frm_Month").skinFile, QStringLiteral("الشهور"), QColor(150, 130, 230), panelsOf(factsOf("Frm_Month")), {}, {}, {}};
        s.darkPanels = true;
        s.buttons.push_back({QStringLiteral("Butmelade"), QRect(420, 400, 200, 64), QStringLiteral("الشهور الميلادية"), QColor(250, 150, 40), QStringLiteral("sun"), Look::Pill});
        s.buttons.push_back({QStringLiteral("ButHegre"), QRect(180, 400, 200, 64), QStringLiteral("الشهور الهجرية"), QColor(60, 150, 130), QStringLiteral("crescent"), Look::Pill});
        bottomBar(s, recorder);
        all.push_back(s);
    }
    { // directions
        SkinPlan s{factsOf("Frm_Eletgahat").skinFile, QStringLiteral("الاتجاهات"), QColor(90, 190, 220), panelsOf(factsOf("Frm_Eletgahat")), {}, {}, {}};
        s.darkPanels = true;
        const auto rows = lessonRows(D, QStringLiteral("direction"));
        // Captions come from the first four direction rows through shownText, in the order Up,
        // Down, Right, Left; the row order must match.
        const std::pair<const char*, QRect> arrows[] = {{"Up", QRect(358, 100, 100, 96)}, {"Down", QRect(358, 322, 100, 96)},
                                                         {"Right", QRect(548, 206, 120, 100)}, {"Left", QRect(150, 206, 120, 100)}};
        for (int i = 0; i < 4; ++i)
            s.buttons.push_back({QLatin1String(arrows[i].first), arrows[i].second, shownText(rows[size_t(i)][0]), QColor(250, 150, 40), {}, Look::Arrow});
        // This bottom row is placed by hand, with ButRecord ending at the right margin, 784.
        s.buttons.push_back(std_(QStringLiteral("ButExit"), QRect(16, 540, 120, 52)));
        s.buttons.push_back(std_(QStringLiteral("ButTest"), QRect(146, 540, 120, 52)));
        s.buttons.push_back(std_(QStringLiteral("ButSound"), QRect(276, 540, 120, 52)));
        s.buttons.push_back(std_(QStringLiteral("ButRecord"), QRect(660, 540, 124, 52)));
        all.push_back(s);
    }
    { // family
        SkinPlan s{factsOf("Frm_Famly").skinFile, QStringLiteral("الأسرة"), QColor(240, 130, 170), panelsOf(factsOf("Frm_Famly")), {}, {}, {}};
        const auto rows = lessonRows(D, QStringLiteral("family"));
        // Six cards in two rows of three, from the right. The caption is the row's first remaining
        // column and the picture its third.
        for (int i = 0; i < 6; ++i)
            s.buttons.push_back({QStringLiteral("ch%1").arg(i + 1), QRect(640 - (i % 3) * 142, 80 + (i / 3) * 170, 134, 160), shownText(rows[size_t(i)][0]),
                                 QColor(230, 100, 150), rows[size_t(i)][2], Look::Card});
        bottomBar(s, recorder);
        all.push_back(s);
    }
    { // seasons
        SkinPlan s{factsOf("Frm_Seasons").skinFile, QStringLiteral("فصول السنة"), QColor(110, 190, 120), panelsOf(factsOf("Frm_Seasons")), {}, {}, {}};
        const auto rows = lessonRows(D, QStringLiteral("season"));
        // Four cards from the right at x 604, 414, 224 and 34.
        for (int i = 0; i < 4; ++i)
            s.buttons.push_back({QStringLiteral("ch%1").arg(i + 1), QRect(604 - i * 190, 90, 178, 210), shownText(rows[size_t(i)][0]),
                                 QColor(70, 160, 90), rows[size_t(i)][2], Look::Card});
        bottomBar(s, recorder);
        all.push_back(s);
    }
    { // prayer
        SkinPlan s{factsOf("Frm_elsla").skinFile, QStringLiteral("الوضوء والصلاة"), QColor(80, 180, 160), panelsOf(factsOf("Frm_elsla")), {}, {}, {}};
        s.buttons.push_back({QStringLiteral("Wodo"), QRect(620, 90, 160, 64), QStringLiteral("الوضوء"), QColor(60, 150, 230), QStringLiteral("water"), Look::Pill});
        s.buttons.push_back({QStringLiteral("Sala"), QRect(620, 170, 160, 64), QStringLiteral("الصلاة"), QColor(40, 160, 120), QStringLiteral("mosque"), Look::Pill});
        s.buttons.push_back(std_(QStringLiteral("ButPrev"), QRect(420, 410, 150, 58)));
        s.buttons.push_back(std_(QStringLiteral("ButNext"), QRect(230, 410, 150, 58)));
        bottomBar(s, recorder);
        all.push_back(s);
    }
    { // computer
        SkinPlan s{factsOf("Frm_Computer").skinFile, QStringLiteral("الحاسوب"), QColor(110, 150, 200), panelsOf(factsOf("Frm_Computer")), {}, {}, {}};
        // extra runs after the panels, so the monitor is painted over any panel it meets.
        s.extra = [](QPainter& p) {
            // The explanation appears on a big monitor.
            p.setPen(QPen(QColor(50, 60, 80), 3));
            p.setBrush(QColor(70, 80, 100));
            p.drawRoundedRect(QRectF(222, 68, 408, 250), 16, 16);
            p.setBrush(QColor(235, 248, 255));
            p.drawRoundedRect(QRectF(236, 82, 380, 222), 8, 8);
            p.setBrush(QColor(90, 100, 120));
            p.drawPolygon(QPolygonF({QPointF(400, 318), QPointF(450, 318), QPointF(470, 360), QPointF(380, 360)}));
            p.drawRoundedRect(QRectF(350, 356, 150, 14), 5, 5);
        };
        s.buttons.push_back(std_(QStringLiteral("Prev"), QRect(620, 412, 150, 58)));
        s.buttons.push_back(std_(QStringLiteral("Next"), QRect(80, 412, 150, 58)));
        bottomBar(s, {QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound")});
        all.push_back(s);
    }
    { // dictionary
        SkinPlan s{factsOf("Frm_dic").skinFile, QStringLiteral("القاموس المصور"), QColor(240, 180, 80), panelsOf(factsOf("Frm_dic")), {}, {}, {}};
        int k = 0;
        // Only rows with an empty fourth column become buttons. Column 0 names the button, column
        // 1 captions it and column 2 gives its picture.
        for (const QStringList& r : readTable(D, QStringLiteral("dictionary.tsv"))) {
            if (!r[3].isEmpty()) continue; // category lines only
            // Four cards per row from x 322 leftwards, 102 pixels apart, with rows every 112
            // pixels from y 66.
            s.buttons.push_back({r[0], QRect(322 - (k % 4) * 102, 66 + (k / 4) * 112, 98, 106), r[1], QColor::fromHsv((k * 23) % 360, 150, 220), r[2], Look::Card});
            ++k;
        }
        s.buttons.push_back(std_(QStringLiteral("Prev"), QRect(600, 482, 130, 50)));
        s.buttons.push_back(std_(QStringLiteral("Next"), QRect(430, 482, 130, 50)));
        s.buttons.push_back(std_(QStringLiteral("ButExit"), QRect(16, 540, 128, 52)));
        // The standard sound button with a different caption.
        Btn hear = std_(QStringLiteral("ButSound"), QRect(640, 540, 144, 52));
        hear.caption = QStringLiteral("استمع");
        s.buttons.push_back(hear);
        all.push_back(s);
    }
    { // songs
        SkinPlan s{factsOf("Frm_Set").skinFile, QStringLiteral("الأناشيد"), QColor(230, 110, 150), panelsOf(factsOf("Frm_Set")), {}, {}, {}};
        s.extra = [](QPainter& p) {
            // A little stage with curtains around the movie.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(190, 40, 70));
            // Two curtains, at x 185 and 605, flare 60 pixels outwards and hang down to y 360,
            // with a curved inner edge under one top bar.
            for (int side : {0, 1}) {
                QPainterPath c;
                const double x = side ? 605 : 185;
                c.moveTo(x, 56); c.lineTo(x + (side ? 60 : -60), 56); c.lineTo(x + (side ? 60 : -60), 360);
                c.cubicTo(x + (side ? 30 : -30), 300, x, 200, x, 56);
                p.drawPath(c);
            }
            p.drawRoundedRect(QRectF(120, 50, 560, 16), 6, 6);
        };
        s.buttons.push_back(std_(QStringLiteral("ButPrev"), QRect(610, 400, 150, 60)));
        s.buttons.push_back(std_(QStringLiteral("ButNext"), QRect(40, 400, 150, 60)));
        bottomBar(s, {QStringLiteral("ButExit")});
        all.push_back(s);
    }
    { // clock
        SkinPlan s{factsOf("Frm_Timer").skinFile, QStringLiteral("الساعة"), QColor(250, 200, 80), panelsOf(factsOf("Frm_Timer")), {}, {}, {}};
        // The notes stand beside the clock screen's two controls.
        s.notes = {{QRect(266, 432, 90, 30), QStringLiteral("الساعة")}, {QRect(176, 432, 90, 30), QStringLiteral("الدقيقة")}};
        s.buttons.push_back(std_(QStringLiteral("ButExit"), QRect(16, 540, 128, 52)));
        s.buttons.push_back(std_(QStringLiteral("ButTest"), QRect(160, 540, 128, 52)));
        all.push_back(s);
    }
    // Each arithmetic screen has a main skin and, at index 0 of its extra files, a variant with
    // Arabic-Indic digits on its keys.
    all.push_back(arithmeticLesson(factsOf("Frm_Addtion").skinFile, false, false));
    all.push_back(arithmeticLesson(factsOf("Frm_Addtion").moreSkinFiles.at(0), false, true));
    all.push_back(arithmeticLesson(factsOf("Frm_AdditionMin").skinFile, true, false));
    all.push_back(arithmeticLesson(factsOf("Frm_AdditionMin").moreSkinFiles.at(0), true, true));
    { // multiplication table
        SkinPlan s{factsOf("Frm_Tabel").skinFile, QStringLiteral("جدول الضرب"), QColor(170, 130, 230), panelsOf(factsOf("Frm_Tabel")), {}, {}, {}};
        s.notes = {{QRect(650, 64, 130, 24), QStringLiteral("اختر الجدول")}};
        // Twelve keys in two columns and six rows. Odd numbers sit at x 730 and even ones at 674,
        // with rows every 56 pixels from y 94.
        for (int t = 1; t <= 12; ++t)
            s.buttons.push_back({QString::number(t), QRect(730 - ((t - 1) % 2) * 56, 94 + ((t - 1) / 2) * 56, 52, 52), QString::number(t), QColor(240, 120, 90), {}, Look::Key});
        s.extra = [](QPainter& p) {
            drawArabic(p, QRectF(345, 110, 110, 80), QStringLiteral("×"), QColor(200, 50, 60), 70, true, Qt::white);
            drawArabic(p, QRectF(360, 222, 80, 56), QStringLiteral("="), QColor(200, 50, 60), 56, true, Qt::white);
        };
        s.buttons.push_back(std_(QStringLiteral("Prev"), QRect(30, 250, 130, 56)));
        s.buttons.push_back(std_(QStringLiteral("Next"), QRect(30, 320, 130, 56)));
        bottomBar(s, recorder);
        all.push_back(s);
    }
    // Shape rows are read once and shared by the shapes lesson and the shapes test.
    const auto shapeRows = lessonRows(D, QStringLiteral("shape"));
    auto shapeButtons = [&](SkinPlan& s) {
        const QRect spots[] = {QRect(630, 70, 140, 130), QRect(470, 70, 140, 130), QRect(310, 70, 140, 130), QRect(150, 70, 140, 130),
                               QRect(560, 220, 150, 130), QRect(380, 220, 170, 130), QRect(220, 220, 140, 130)};
        const QColor colours[] = {QColor(240, 80, 80), QColor(70, 140, 240), QColor(70, 190, 90), QColor(250, 180, 40), QColor(160, 90, 220), QColor(240, 110, 180), QColor(255, 200, 30)};
        for (int i = 0; i < 7; ++i) {
            // A row naming "star" or "shape-star" gives the icon "star", which shapeOutline draws
            // through its fallback as a five-pointed star.
            QString id = shapeRows[size_t(i)][2];
            if (id == QLatin1String("star")) id = QStringLiteral("shape-star");
            s.buttons.push_back({QStringLiteral("Sh%1").arg(i + 1), spots[i], {}, colours[i], id == QLatin1String("shape-star") ? QStringLiteral("star") : id, Look::Shape});
        }
    };
    { // shapes
        SkinPlan s{factsOf("Frm_Shape").skinFile, QStringLiteral("الأشكال"), QColor(120, 200, 230), panelsOf(factsOf("Frm_Shape")), {}, {}, {}};
        s.darkPanels = true;
        shapeButtons(s);
        bottomBar(s, recorder);
        all.push_back(s);
    }
    { // arrange
        SkinPlan s{factsOf("Frm_Arrange").skinFile, QStringLiteral("الترتيب"), QColor(250, 160, 100), panelsOf(factsOf("Frm_Arrange")), {}, {}, {}};
        // Ten keys on one row, from x 722 leftwards, 66 pixels apart.
        for (int n = 1; n <= 10; ++n)
            s.buttons.push_back({QString::number(n), QRect(722 - (n - 1) * 66, 336, 58, 58), QString::number(n), QColor::fromHsv((n * 33) % 360, 150, 230), {}, Look::Key});
        // "Prev" moves on to the following picture here, so it is captioned as such.
        Btn forward = std_(QStringLiteral("Prev"), QRect(610, 420, 150, 60));
        forward.caption = QStringLiteral("التالي");
        Btn back = std_(QStringLiteral("Next"), QRect(40, 420, 150, 60));
        back.caption = QStringLiteral("السابق");
        s.buttons.push_back(forward);
        s.buttons.push_back(back);
        bottomBar(s, recorder);
        all.push_back(s);
    }
    const QStringList quiz = quizButtons();
    all.push_back(quizPlan(factsOf("Frm_GTest3Pic").skinFile, QStringLiteral("اختر الصورة"), QColor(250, 190, 80)));
    // The three-word skin also serves the seasons and opposites tests.
    all.push_back(quizPlan(factsOf("Frm_GTest3Word").skinFile, QString(), QColor(140, 200, 120)));
    // Quiz plans with an empty title get no banner.
    all.push_back(quizPlan(factsOf("Frm_GTest3Word3pic").skinFile, QString(), QColor(120, 180, 240)));
    { // spelling: the 28 letter tiles are drawn under the tiles' places
        // The letter places are made at run time in one row; a panel stands behind the row.
        const ScreenFacts& f = factsOf("Frm_TestHega");
        // Its panels are the FXLabel1 place and a fixed rectangle behind the run-time letter row.
        SkinPlan s{f.skinFile, QString(), QColor(240, 150, 200), {placed(f, QStringLiteral("FXLabel1")), QRect(228, 214, 492, 60)}, {}, {}, {}};
        counters(s, placed(f, QStringLiteral("true_ansuer")), placed(f, QStringLiteral("false_ansuer")));
        // firstSlot is kept in twips and converted inside the lambda without rounding.
        const QRect firstSlot = f.place(QStringLiteral("label_shfling"), 0);
        s.extra = [prev = s.extra, firstSlot](QPainter& p) {
            if (prev) prev(p);
            // A faint square where each letter of a word can go (the screen sets its places
            // one slot width and 100 twips apart, leftwards), so the row reads as places.
            for (int k = 0;; ++k) {
                // Slot k lies k·(width+100) twips left of the first slot. The loop stops at the
                // first slot whose left edge is under 232 pixels, just inside the row panel's left
                // edge at 228.
                const QRectF slot((firstSlot.x() - k * (firstSlot.width() + 100)) / 15.0, firstSlot.y() / 15.0, firstSlot.width() / 15.0,
                                  firstSlot.height() / 15.0);
                if (slot.left() < 232) break;
                p.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::DashLine));
                p.setBrush(QColor(255, 255, 255, 60));
                p.drawRoundedRect(slot.adjusted(1, 1, -1, -1), 6, 6);
            }
            static const QString letters = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهوي");
            // Tile k shows the k-th character of `letters`, drawn at the screen's "labelword"
            // place k, for places 0 to 27.
            for (int k = 0; k < 28; ++k) {
                const QRect tile = factsOf("Frm_TestHega").place(QStringLiteral("labelword"), k);
                const QRectF r(tile.x() / 15.0, tile.y() / 15.0, tile.width() / 15.0, tile.height() / 15.0);
                QLinearGradient g(r.topLeft(), r.bottomLeft());
                g.setColorAt(0, QColor(255, 245, 170));
                g.setColorAt(1, QColor(250, 190, 60));
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0, 0, 0, 50));
                p.drawRoundedRect(r.translated(2, 3), 9, 9);
                p.setPen(QPen(QColor(200, 130, 30), 2));
                p.setBrush(g);
                p.drawRoundedRect(r, 9, 9);
                drawArabic(p, r.adjusted(0, -4, 0, 0), letters.mid(k, 1), QColor(130, 50, 20), 32);
            }
        };
        // Unlike quizPlan, this plan adds its quiz bar by hand after its own panels and extra.
        bottomBar(s, quiz, 150);
        all.push_back(s);
    }
    // The arrange test's skin also serves the directions test.
    all.push_back(quizPlan(factsOf("Frm_TestArrange").skinFile, QString(), QColor(250, 170, 110)));
    all.push_back(quizPlan(factsOf("Frm_Test3Elsla").skinFile, QString(), QColor(90, 190, 170)));
    // The three arithmetic tests share one layout and differ only in the sign and colour.
    all.push_back(arithmeticTest(factsOf("Frm_TestTabel"), QStringLiteral("×"), QColor(170, 130, 230)));
    all.push_back(arithmeticTest(factsOf("FRm_TestAddtion"), QStringLiteral("+"), QColor(250, 170, 90)));
    all.push_back(arithmeticTest(factsOf("Frm_TestAddtionMin"), QStringLiteral("−"), QColor(120, 190, 110)));
    { // shapes test
        // The shapes test reuses the lesson's shape buttons over quiz panels, with only an exit
        // button at the bottom.
        SkinPlan s = quizPlan(factsOf("Frm_TestShape").skinFile, QStringLiteral("اختر الشكل"), QColor(120, 200, 230), false);
        s.darkPanels = true;
        shapeButtons(s);
        bottomBar(s, {QStringLiteral("ButExit")});
        all.push_back(s);
    }
    all.push_back(quizPlan(factsOf("Frm_TestTime").skinFile, QString(), QColor(250, 200, 80)));
    { // games chooser
        // The games chooser gets its screen's panels and an exit button only.
        SkinPlan s{factsOf("frm_choisegamesgeneral").skinFile, QStringLiteral("اختر لعبة"), QColor(250, 160, 200), panelsOf(factsOf("frm_choisegamesgeneral")), {}, {}, {}};
        bottomBar(s, {QStringLiteral("ButExit")});
        all.push_back(s);
    }
    return all;
}

// Sets the tables folder and builds the same plans as skins(). It reports, for each skin other
// than a splash, the banner rectangle and drawn panels, with each widget place placed on the panel
// it overlaps.
std::vector<layout::SkinLayout> layout::sampleSkinLayouts(const QString& dataDir)
{
    g_dataDir = dataDir;
    std::vector<SkinLayout> out;
    for (const SkinPlan& s : skinPlans()) {
        if (s.splash)
            continue;
        SkinLayout skin{s.file, bannerRect(s), {}};
        for (const QRect& r : drawnPanels(s))
            skin.panels.push_back({r, {}});
        for (const ScreenFacts* f : allScreenFacts()) {
            // Unlike quizPlan, screens that use the skin as an extra file count here too.
            if (f->skinFile != s.file && !f->moreSkinFiles.contains(s.file))
                continue;
            for (const WidgetPlace& p : f->places) {
                const QRect r = tw(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height());
                // A place stands on the panel it overlaps most.
                Panel* on = nullptr;
                qint64 most = 0;
                // Only a strictly larger overlap wins, so on a tie the first panel keeps the
                // place, and a place that meets no panel is left out.
                for (Panel& panel : skin.panels) {
                    const QRect common = panel.rect.intersected(r);
                    if (const qint64 area = qint64(common.width()) * common.height(); area > most)
                        most = area, on = &panel;
                }
                // The label is "screen widget", or "screen widget(index)" for an indexed place.
                if (on)
                    on->places.push_back({p.index < 0 ? QStringLiteral("%1 %2").arg(f->name, p.widget)
                                                      : QStringLiteral("%1 %2(%3)").arg(f->name, p.widget).arg(p.index),
                                          r});
            }
        }
        out.push_back(skin);
    }
    return out;
}
