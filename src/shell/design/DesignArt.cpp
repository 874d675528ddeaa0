// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/design/DesignArt.h"
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace course {
namespace {

// Builds the bold font that every caption and numeral here uses. The requested size is cut to a
// whole pixel and kept at 6 or more: 19.7 becomes 19, and 4 becomes 6.
QFont arabic(double px)
{
    QFont f(QStringLiteral("Noto Naskh Arabic"));
    // The list of families gives the fallback order when the first family is not installed, so
    // glyphs come from the next family that has them.
    f.setFamilies({QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Amiri"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(std::max(6, int(px)));
    f.setBold(true);
    return f;
}

// Draws one line of Arabic text, by default centred in `r`. The font starts at `px` and shrinks
// one pixel at a time until the string's advance fits the box's width, stopping at 6. A 22 px
// title that measures 250 against a 230-wide box is drawn at the first smaller size that fits.
void text(QPainter& p, const QRectF& r, const QString& t, QColor c, double px, int align = Qt::AlignCenter)
{
    QFont f = arabic(px);
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(t) > r.width()) f.setPixelSize(f.pixelSize() - 1);
    // The painter's state is saved so that the font, direction and pen set here do not carry over
    // to the drawing that follows the text.
    p.save();
    p.setFont(f);
    // With right-to-left layout, Arabic runs and the left and right alignment flags follow Arabic
    // reading order; a caller that wants the physical right edge adds Qt::AlignAbsolute.
    p.setLayoutDirection(Qt::RightToLeft);
    p.setPen(c);
    p.drawText(r, align, t);
    p.restore();
}

// The fill is needed because a fresh QImage's pixels are not initialised; transparent leaves the
// background of most drawings see-through.
QImage canvas(QSize s, QColor fill = Qt::transparent)
{
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

void begin(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

// Everything is drawn on a design box and scaled to the size asked for.
void scaleTo(QPainter& p, QSize target, QSizeF design)
{
    // The factors are floating-point because `design` is a QSizeF. Drawing the 48 x 48 microphone
    // at 96 x 96 gives 2.0 on both axes. A target with another aspect ratio stretches the drawing
    // unevenly.
    p.scale(target.width() / design.width(), target.height() / design.height());
}

// The panel's gradient runs from `top` down to `bottom`, and its 2-pixel outline is `bottom`
// darkened to 140%, so each panel gets a matching border without a third colour.
void roundPanel(QPainter& p, const QRectF& r, QColor top, QColor bottom, double radius)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(140), 2));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

// `lit` picks the full red disc; the unlit frame uses the same red at alpha 90 so that the blink
// dims the microphone rather than hiding it.
void microphone(QPainter& p, bool lit)
{
    // 48 x 48: a red "recording" microphone; the dim frame is used between blinks.
    p.setPen(Qt::NoPen);
    p.setBrush(lit ? QColor(235, 50, 60) : QColor(235, 50, 60, 90));
    p.drawEllipse(QPointF(24, 24), 23, 23);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(18, 8, 12, 22), 6, 6);
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, counted anticlockwise from 3 o'clock. Starting at
    // 180 and sweeping 180 gives the lower half circle that holds the microphone.
    p.drawArc(QRectF(13, 14, 22, 22), 180 * 16, 180 * 16);
    p.drawLine(QPointF(24, 36), QPointF(24, 41));
    p.drawLine(QPointF(18, 41), QPointF(30, 41));
}

// Draws eyes, a smile and cheeks with every offset and size a fraction of `r`. The same face
// therefore fits the owl (r 40), the cat (30), the sun picture (28) and the goodbye sun (46).
void face(QPainter& p, QPointF c, double r, bool blink)
{
    p.setPen(QPen(QColor(40, 30, 30), r * 0.06, Qt::SolidLine, Qt::RoundCap));
    for (int s : {-1, 1}) {
        const QPointF e(c.x() + s * r * 0.35, c.y() - r * 0.1);
        // A blinking eye is a single horizontal stroke 0.24 r long in the current pen.
        if (blink) p.drawLine(e - QPointF(r * 0.12, 0), e + QPointF(r * 0.12, 0));
        else {
            p.setBrush(QColor(40, 30, 30));
            p.drawEllipse(e, r * 0.1, r * 0.13);
            p.setBrush(Qt::white);
            p.setPen(Qt::NoPen);
            p.drawEllipse(e + QPointF(r * 0.03, -r * 0.05), r * 0.04, r * 0.04);
            // The pen is set back after the highlight's NoPen, because the next eye's blink stroke
            // and the mouth arc are drawn with it.
            p.setPen(QPen(QColor(40, 30, 30), r * 0.06, Qt::SolidLine, Qt::RoundCap));
        }
    }
    p.setBrush(Qt::NoBrush);
    // The sweep from 200 to 340 degrees is the lower part of the ellipse, which reads as a smile.
    p.drawArc(QRectF(c.x() - r * 0.3, c.y() - r * 0.05, r * 0.6, r * 0.45), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 140, 150, 140));
    p.drawEllipse(QPointF(c.x() - r * 0.55, c.y() + r * 0.15), r * 0.12, r * 0.08);
    p.drawEllipse(QPointF(c.x() + r * 0.55, c.y() + r * 0.15), r * 0.12, r * 0.08);
}

// `frame` drives the raised wing's swing through sin(frame * pi / 3) * 14, so frames 0 to 5 make
// one full wave. Frame 1 gives about 12.1 and a rotation of about -42 degrees. Frame 4 also closes
// the eyes.
void assistant(QPainter& p, int frame)
{
    // 150 x 170: a friendly owl waving, with its name under it.
    const double wave = std::sin(frame * M_PI / 3) * 14;
    const bool blink = frame == 4;
    p.setPen(QPen(QColor(120, 70, 30), 2));
    p.setBrush(QColor(190, 120, 60));
    p.drawEllipse(QPointF(75, 80), 46, 52);
    // The translation and rotation are confined to the raised wing by save and restore. The other
    // wing and the body that follow stay unrotated.
    p.save();
    p.translate(118, 70);
    p.rotate(-30 - wave);
    p.drawEllipse(QRectF(-10, -34, 20, 40));
    p.restore();
    p.drawEllipse(QRectF(22, 62, 20, 40));
    p.setBrush(QColor(250, 220, 170));
    p.drawEllipse(QPointF(75, 100), 28, 30);
    p.setBrush(QColor(190, 120, 60));
    QPainterPath ears;
    ears.moveTo(38, 46); ears.lineTo(34, 22); ears.lineTo(56, 36);
    ears.moveTo(112, 46); ears.lineTo(116, 22); ears.lineTo(94, 36);
    p.drawPath(ears);
    for (int s : {-1, 1}) {
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(120, 70, 30), 2));
        p.drawEllipse(QPointF(75 + s * 17, 58), 15, 15);
    }
    // The face is drawn over the eye whites. Its pupils at 75 plus or minus 14 fall inside the
    // white discs centred at 75 plus or minus 17.
    face(p, QPointF(75, 62), 40, blink);
    p.setBrush(QColor(250, 170, 40));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({QPointF(70, 70), QPointF(80, 70), QPointF(75, 78)}));
    roundPanel(p, QRectF(20, 136, 110, 30), QColor(255, 230, 90), QColor(250, 170, 40), 12);
    text(p, QRectF(20, 134, 110, 32), QStringLiteral("المساعد"), QColor(120, 50, 20), 20);
}

// Frame 0 shows the play triangle. Any later frame shows letter (frame - 1) % 4 and lights the
// matching dot of four. Frame 3 gives index 2: the third letter and the third dot in yellow.
void slideshow(QPainter& p, int frame)
{
    // 100 x 70: a little screen with a play triangle; running frames turn the letters.
    roundPanel(p, QRectF(3, 3, 94, 64), QColor(120, 200, 255), QColor(40, 120, 220), 14);
    static const QString letters[] = {QStringLiteral("أ"), QStringLiteral("ب"), QStringLiteral("ت"), QStringLiteral("ث")};
    if (frame == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(40, 20), QPointF(66, 35), QPointF(40, 50)}));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(30, 14, 40, 42), 8, 8);
        // The text box is taller than the white tile and starts above it, which moves the glyphs'
        // visual centre onto the tile.
        text(p, QRectF(30, 10, 40, 46), letters[(frame - 1) % 4], QColor(220, 60, 60), 32);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(i == (frame - 1) % 4 ? QColor(255, 230, 60) : QColor(255, 255, 255, 120));
            p.drawEllipse(QPointF(38 + i * 8, 62), 2.5, 2.5);
        }
    }
}

// Maps a 100 x 100 drawing box onto `r`, stretching it when `r` is not square. Any kind other than
// 0, 1 or 2 falls to the default and draws the car.
void smallPicture(QPainter& p, const QRectF& r, int kind)
{
    // Tiny pictures for the chooser scenes: 0 cat, 1 apple, 2 sun, 3 car.
    p.save();
    p.translate(r.topLeft());
    // The scale applies to pen widths as well, so outlines thin in small boxes: width 2 becomes
    // 0.8 in a 40-wide box.
    p.scale(r.width() / 100, r.height() / 100);
    p.setPen(QPen(QColor(60, 50, 50), 2));
    switch (kind) {
    case 0:
        p.setBrush(QColor(250, 170, 80));
        p.drawPolygon(QPolygonF({QPointF(22, 40), QPointF(28, 10), QPointF(45, 30)}));
        p.drawPolygon(QPolygonF({QPointF(78, 40), QPointF(72, 10), QPointF(55, 30)}));
        p.drawEllipse(QPointF(50, 55), 32, 30);
        face(p, QPointF(50, 55), 30, false);
        break;
    case 1:
        p.setBrush(QColor(230, 50, 50));
        p.drawEllipse(QPointF(50, 58), 34, 32);
        p.setBrush(QColor(80, 170, 70));
        p.drawEllipse(QRectF(52, 12, 22, 12));
        break;
    case 2:
        p.setBrush(QColor(255, 210, 40));
        p.drawEllipse(QPointF(50, 50), 30, 30);
        // Eight rays, one every 45 degrees, run from radius 36 to 46, outside the disc of radius
        // 30.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(QPointF(50 + 36 * std::cos(a), 50 + 36 * std::sin(a)), QPointF(50 + 46 * std::cos(a), 50 + 46 * std::sin(a)));
        }
        face(p, QPointF(50, 50), 28, false);
        break;
    default:
        p.setBrush(QColor(60, 130, 230));
        p.drawRoundedRect(QRectF(8, 40, 84, 30), 10, 10);
        p.drawRoundedRect(QRectF(26, 22, 46, 24), 8, 8);
        p.setBrush(QColor(50, 50, 60));
        p.drawEllipse(QPointF(28, 72), 10, 10);
        p.drawEllipse(QPointF(72, 72), 10, 10);
    }
    p.restore();
}

// A card is a translucent black copy offset by 3, 3 as its shadow, then a white rounded card
// outlined in the theme colour darkened to 130%.
void card(QPainter& p, const QRectF& r, QColor c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(r.translated(3, 3), 10, 10);
    p.setPen(QPen(c.darker(130), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 10, 10);
}

// `which` indexes the themes and titles directly; draw only passes 0 to 3, from the names
// "chooser1" to "chooser4".
void chooser(QPainter& p, int which)
{
    // 250 x 188 scenes of the four games.
    static const QColor themes[] = {QColor(255, 200, 90), QColor(140, 210, 120), QColor(120, 190, 250), QColor(240, 150, 200)};
    QLinearGradient g(0, 0, 0, 188);
    g.setColorAt(0, themes[which].lighter(130));
    g.setColorAt(1, themes[which]);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, 250, 188), 18, 18);
    static const QString titles[] = {QStringLiteral("كلمة وثلاث صور"), QStringLiteral("صورة وثلاث كلمات"),
                                     QStringLiteral("صل الكلمة بالصورة"), QStringLiteral("أكمل الحروف")};
    text(p, QRectF(10, 150, 230, 34), titles[which], QColor(60, 40, 90), 22);
    if (which == 0) {
        // a word in a cloud and three pictures
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(150, 170, 200), 2));
        // Three overlapping outlined ellipses form the cloud. The pen-less white rectangle after
        // them covers the outlines where the ellipses overlap, so the cloud's inside stays plain
        // white.
        for (auto e : {QRectF(120, 20, 60, 44), QRectF(150, 12, 60, 50), QRectF(180, 22, 56, 42)}) p.drawEllipse(e);
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(132, 36, 94, 26));
        text(p, QRectF(124, 20, 110, 44), QStringLiteral("قطة"), QColor(220, 60, 60), 24);
        for (int i = 0; i < 3; ++i) {
            // The `i * 0` term keeps every card at x 14, so the three cards stack in one column at
            // y 8, 55 and 102.
            const QRectF r(14 + i * 0, 8 + i * 47, 90, 42);
            card(p, QRectF(r.x(), r.y(), 60, 42), themes[0]);
            smallPicture(p, QRectF(r.x() + 10, r.y() + 2, 40, 38), i);
        }
    } else if (which == 1) {
        card(p, QRectF(80, 14, 90, 76), themes[1]);
        smallPicture(p, QRectF(95, 18, 60, 68), 1);
        static const QString w[] = {QStringLiteral("تفاحة"), QStringLiteral("موزة"), QStringLiteral("عنب")};
        for (int i = 0; i < 3; ++i) {
            card(p, QRectF(12 + i * 78, 100, 70, 40), themes[1]);
            text(p, QRectF(12 + i * 78, 100, 70, 40), w[i], QColor(40, 90, 40), 18);
        }
    } else if (which == 2) {
        static const QString w[] = {QStringLiteral("قطة"), QStringLiteral("شمس"), QStringLiteral("سيارة")};
        static const int pic[] = {0, 2, 3};
        for (int i = 0; i < 3; ++i) {
            card(p, QRectF(16 + i * 78, 14, 62, 62), themes[2]);
            smallPicture(p, QRectF(22 + i * 78, 18, 50, 54), pic[i]);
            card(p, QRectF(12 + i * 78, 96, 70, 38), themes[2]);
            // Word card i shows w[(i + 1) % 3], and w[i] belongs with pic[i], so no word sits
            // under its own picture.
            text(p, QRectF(12 + i * 78, 96, 70, 38), w[(i + 1) % 3], QColor(30, 70, 130), 17);
        }
        p.setPen(QPen(QColor(250, 120, 40), 3, Qt::DashLine, Qt::RoundCap));
        // The dashed line runs from the top centre of word card 0 (x 47, y 96) to the bottom
        // centre of picture card 1 (x 125, y 76): word card 0 shows w[1] and picture card 1 shows
        // pic[1].
        p.drawLine(QPointF(47, 96), QPointF(125, 76));
    } else {
        // The letter cards run right to left, at x 176, 116 and 56. The middle entry is an empty
        // string, so its card stays blank as the gap to fill.
        static const QString letters[] = {QStringLiteral("ق"), QString(), QStringLiteral("م")};
        for (int i = 0; i < 3; ++i) {
            card(p, QRectF(176 - i * 60, 18, 50, 50), themes[3]);
            text(p, QRectF(176 - i * 60, 14, 50, 54), letters[i], QColor(150, 40, 90), 32);
        }
        static const QString tiles[] = {QStringLiteral("ل"), QStringLiteral("ب"), QStringLiteral("ت"), QStringLiteral("س"), QStringLiteral("ن")};
        for (int i = 0; i < 5; ++i) {
            QLinearGradient tg(0, 86, 0, 130);
            tg.setColorAt(0, QColor(255, 240, 150));
            tg.setColorAt(1, QColor(250, 190, 60));
            p.setPen(QPen(QColor(200, 130, 30), 2));
            p.setBrush(tg);
            p.drawRoundedRect(QRectF(200 - i * 44, 88, 38, 40), 8, 8);
            // Tile i sits at x 200 - 44 i, giving tiles from 200 down to 24, again laid out right
            // to left.
            text(p, QRectF(200 - i * 44, 84, 38, 44), tiles[i], QColor(120, 60, 20), 26);
        }
        p.setPen(QPen(QColor(150, 40, 90), 3, Qt::DashLine, Qt::RoundCap));
        // The start's x works out to 43, the centre of tile 4 (x 24 to 62). The line ends at x
        // 141, y 68, the bottom centre of the blank middle card.
        p.drawLine(QPointF(200 - 0 * 44 + 19 - 176, 88), QPointF(141, 68));
    }
}

void clockDial(QPainter& p)
{
    // 243 x 218, white background: a smiling sun whose rim carries 12, 3, 6, 9. The lesson
    // draws its circle (radius 66.7) and hands (up to 81.5) over the plain pale face inside
    // the rim, so the numerals stay clear of both and every hand colour shows.
    const QPointF c(121.5, 109);
    p.setPen(QPen(QColor(240, 150, 20), 2));
    p.setBrush(QColor(255, 200, 40));
    QPainterPath rays;
    // Each of the 16 rays is a triangle: its base spans plus or minus pi/16 at radius 100 and its
    // tip reaches radius 119. All 16 go into one path, which is then drawn once.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8, b = a + M_PI / 16, d = a - M_PI / 16;
        rays.moveTo(c + QPointF(100 * std::cos(d), 100 * std::sin(d)));
        rays.lineTo(c + QPointF(119 * std::cos(a), 119 * std::sin(a)));
        rays.lineTo(c + QPointF(100 * std::cos(b), 100 * std::sin(b)));
    }
    p.drawPath(rays);
    QRadialGradient g(c, 107);
    // Inside 0.75 of the gradient's radius of 107 (about 80 px) the colour is flat, so the shading
    // shows only on the rim band.
    g.setColorAt(0.75, QColor(255, 235, 140));
    g.setColorAt(1, QColor(255, 205, 70));
    p.setBrush(g);
    p.drawEllipse(c, 106, 106);
    p.setBrush(QColor(232, 244, 255)); // pale sky: red and blue hands stand out on it
    p.setPen(QPen(QColor(210, 140, 30), 2));
    // The pale face has radius 87, which keeps it outside the lesson's circle (66.7) and longest
    // hand (81.5).
    p.drawEllipse(c, 87, 87);
    for (int i = 0; i < 12; ++i) {
        // Multiples of 3 get numerals below instead of dots. The other eight hours get small dots
        // on the rim at radius 96.5.
        if (i % 3 == 0)
            continue;
        const double a = i * M_PI / 6;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 90, 40));
        // Angles are measured clockwise from 12 o'clock, so x uses sin and y uses minus cos: hour
        // 1 lands at about (+48, -84) from the centre.
        p.drawEllipse(c + QPointF(96.5 * std::sin(a), -96.5 * std::cos(a)), 2.5, 2.5);
    }
    const std::pair<int, QPointF> marks[] = {{12, {0, -96.5}}, {3, {96.5, 0}}, {6, {0, 96.5}}, {9, {-96.5, 0}}};
    p.setFont(arabic(19));
    p.setPen(QColor(150, 40, 30));
    for (const auto& [n, at] : marks)
        p.drawText(QRectF(c.x() + at.x() - 15, c.y() + at.y() - 11, 30, 22), Qt::AlignCenter, QString::number(n));
}

// `k` (0 to 9) picks an hour and a minute from the two tables. A value of 60 minutes is a full
// turn and points at 12, like 0. The hour hand ignores the minutes. For k = 4 the red hand points
// right at 3 and the blue hand at 120 degrees, the 4.
void clockExample(QPainter& p, int k)
{
    // 102 x 98: black circle, red hour hand at the whole hour, blue minute hand.
    static const int hours[] = {2, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    static const int minutes[] = {60, 60, 5, 10, 15, 20, 30, 40, 45, 50};
    const QPointF c(51, 49);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 44, 44);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // The ticks at 12, 3, 6 and 9 are drawn 2.5 wide and the others 1 wide, because i % 3 is
        // zero only for those four.
        p.setPen(QPen(Qt::black, i % 3 ? 1 : 2.5));
        p.drawLine(c + QPointF(38 * std::sin(a), -38 * std::cos(a)), c + QPointF(43 * std::sin(a), -43 * std::cos(a)));
    }
    const double ha = hours[k] * M_PI / 6, ma = minutes[k] * M_PI / 30;
    p.setPen(QPen(QColor(220, 0, 0), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(22 * std::sin(ha), -22 * std::cos(ha)));
    p.setPen(QPen(QColor(0, 0, 230), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(34 * std::sin(ma), -34 * std::cos(ma)));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 3.5, 3.5);
}

// The arrow turns 45 degrees per frame (0 to 7). A name is lit, larger and orange, only when frame
// equals 2 i, so frame 2 lights name 1. Odd frames point between names and light none.
void directions(QPainter& p, int frame)
{
    // 192 x 192: a compass whose arrow turns through eight directions, naming the four main
    // ones. The lesson's place for it runs past the bottom of the window, which shows its
    // top 116 rows: the compass stands in them.
    const QPointF c(96, 57);
    p.setPen(QPen(QColor(60, 120, 200), 3));
    p.setBrush(QColor(225, 240, 255));
    p.drawEllipse(c, 52, 52);
    static const QString names[] = {QStringLiteral("فوق"), QStringLiteral("يمين"), QStringLiteral("تحت"), QStringLiteral("يسار")};
    static const QPointF spots[] = {{0, -36}, {34, 0}, {0, 36}, {-34, 0}};
    for (int i = 0; i < 4; ++i) {
        // The even frames 0, 2, 4 and 6 give rotations of 0, 90, 180 and 270 degrees, matching the
        // top, right, bottom and left positions of the four name spots.
        const bool lit = frame == 2 * i;
        text(p, QRectF(c.x() + spots[i].x() - 18, c.y() + spots[i].y() - 12, 36, 24), names[i],
             lit ? QColor(230, 80, 30) : QColor(120, 140, 170), lit ? 15 : 11);
    }
    p.save();
    p.translate(c);
    p.rotate(frame * 45);
    // The arrow is designed at twice its drawn size, so its tip at -34 ends 17 px from the centre,
    // inside the name ring.
    p.scale(0.5, 0.5);
    p.setPen(QPen(QColor(200, 90, 20), 2));
    p.setBrush(QColor(250, 150, 40));
    p.drawPolygon(QPolygonF({QPointF(0, -34), QPointF(12, -12), QPointF(4, -12), QPointF(4, 14), QPointF(-4, 14), QPointF(-4, -12), QPointF(-12, -12)}));
    p.restore();
    p.setBrush(QColor(60, 120, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 4, 4);
}

// Six rows, 62 apart from y 80, each pair a coloured icon panel at x 540 with its label to the
// left of it, as right-to-left reading puts the icon first.
void helpPicture(QPainter& p)
{
    // 640 x 480: how to use the course.
    QLinearGradient g(0, 0, 0, 480);
    g.setColorAt(0, QColor(255, 248, 220));
    g.setColorAt(1, QColor(255, 225, 170));
    p.setPen(QPen(QColor(240, 160, 60), 6));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(4, 4, 632, 472), 30, 30);
    text(p, QRectF(40, 14, 560, 56), QStringLiteral("كيف أستعمل البرنامج؟"), QColor(200, 70, 30), 38);
    struct Row { QString label; QColor colour; int icon; };
    const Row rows[] = {
        {QStringLiteral("اضغط على الحرف أو الصورة لتسمع اسمها"), QColor(90, 170, 240), 0},
        {QStringLiteral("تسجيل: سجّل صوتك وأنت تقرأ"), QColor(235, 60, 70), 1},
        {QStringLiteral("استماع: اسمع صوتك الذي سجلته"), QColor(80, 180, 90), 2},
        {QStringLiteral("التالي والسابق: انتقل بين الدروس"), QColor(250, 170, 40), 3},
        {QStringLiteral("اختبار: اختبر نفسك والعب"), QColor(160, 100, 220), 4},
        {QStringLiteral("خروج: ارجع إلى القائمة"), QColor(120, 130, 150), 5},
    };
    for (int i = 0; i < 6; ++i) {
        const QRectF icon(540, 80 + i * 62, 56, 52);
        roundPanel(p, icon, rows[i].colour.lighter(130), rows[i].colour, 14);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        const QPointF m = icon.center();
        // Each row's `icon` number picks its white glyph; the default case, reached by 5, draws a
        // door frame with a bar.
        switch (rows[i].icon) {
        case 0: text(p, icon, QStringLiteral("ب"), Qt::white, 36); break;
        case 1: p.drawRoundedRect(QRectF(m.x() - 6, m.y() - 18, 12, 24), 6, 6); p.setBrush(Qt::NoBrush); p.drawArc(QRectF(m.x() - 12, m.y() - 10, 24, 22), 180 * 16, 180 * 16); break;
        case 2: p.drawPolygon(QPolygonF({m + QPointF(-16, -6), m + QPointF(-8, -6), m + QPointF(2, -16), m + QPointF(2, 16), m + QPointF(-8, 6), m + QPointF(-16, 6)})); p.setBrush(Qt::NoBrush); p.drawArc(QRectF(m.x() - 4, m.y() - 12, 20, 24), -60 * 16, 120 * 16); break;
        case 3: p.drawPolygon(QPolygonF({m + QPointF(-20, 0), m + QPointF(-6, -14), m + QPointF(-6, 14)})); p.drawPolygon(QPolygonF({m + QPointF(20, 0), m + QPointF(6, -14), m + QPointF(6, 14)})); break;
        case 4: p.setBrush(Qt::NoBrush); p.drawPolyline(QPolygonF({m + QPointF(-14, 0), m + QPointF(-4, 12), m + QPointF(16, -14)})); break;
        default: p.setBrush(Qt::NoBrush); p.drawRect(QRectF(m.x() - 12, m.y() - 18, 22, 36)); p.drawLine(m + QPointF(-22, 0), m + QPointF(0, 0)); break;
        }
        // The label is aligned with AlignRight plus AlignAbsolute. Under the right-to-left
        // direction that text() sets, plain AlignRight would flip to the left edge; the absolute
        // flag keeps each label against its icon.
        text(p, QRectF(40, 80 + i * 62, 490, 52), rows[i].label, QColor(70, 50, 40), 26, Qt::AlignVCenter | Qt::AlignRight | Qt::AlignAbsolute);
    }
    text(p, QRectF(40, 440, 560, 32), QStringLiteral("اضغط على الصورة للعودة"), QColor(150, 90, 40), 20);
}

void exitPicture(QPainter& p)
{
    // 400 x 300: goodbye, with a waving sun.
    QLinearGradient g(0, 0, 0, 300);
    g.setColorAt(0, QColor(150, 210, 255));
    g.setColorAt(1, QColor(220, 245, 255));
    p.setPen(QPen(QColor(80, 150, 220), 5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(3, 3, 394, 294), 28, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 200, 100));
    // The hill's ellipse reaches past the 400 x 300 canvas on three sides, so only its upper curve
    // shows at the bottom.
    p.drawEllipse(QRectF(-40, 230, 480, 160));
    p.setPen(QPen(QColor(240, 150, 20), 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        p.drawLine(QPointF(200 + 58 * std::cos(a), 110 + 58 * std::sin(a)), QPointF(200 + 74 * std::cos(a), 110 + 74 * std::sin(a)));
    }
    p.setPen(QPen(QColor(240, 150, 20), 3));
    p.setBrush(QColor(255, 215, 50));
    p.drawEllipse(QPointF(200, 110), 50, 50);
    face(p, QPointF(200, 112), 46, false);
    text(p, QRectF(20, 196, 360, 70), QStringLiteral("مع السلامة"), QColor(200, 60, 40), 52);
}

// Gives the design box for a drawing name, or an empty size for an unknown one, which render
// treats as failure. Prefixed names match with any suffix here; draw then checks the number.
QSize designSize(const QString& name)
{
    if (name == QLatin1String("microphone")) return {48, 48};
    if (name == QLatin1String("help")) return {640, 480};
    if (name == QLatin1String("exit")) return {400, 300};
    if (name == QLatin1String("assistant")) return {150, 170};
    if (name == QLatin1String("slideshow")) return {100, 70};
    if (name.startsWith(QLatin1String("chooser"))) return {250, 188};
    if (name == QLatin1String("clock-dial")) return {243, 218};
    if (name.startsWith(QLatin1String("clock-example"))) return {102, 98};
    if (name.startsWith(QLatin1String("directions"))) return {192, 192};
    if (name == QLatin1String("drag-icon")) return {32, 32};
    return {};
}

// Dispatches a name to its drawing and reports whether it knew it. `number` reads the integer
// after the prefix and gives -1 when it does not parse or lies outside lo..hi. "chooser3" draws
// chooser(p, 2), while "chooser5" and plain "chooser" fall through to false.
bool draw(QPainter& p, const QString& name, int frame)
{
    bool ok = true;
    auto number = [&](const char* prefix, int lo, int hi) {
        bool okNum = false;
        const int n = name.mid(int(qstrlen(prefix))).toInt(&okNum);
        return okNum && n >= lo && n <= hi ? n : -1;
    };
    // The microphone is lit only on frame 0; any other frame draws it dim.
    if (name == QLatin1String("microphone")) microphone(p, frame == 0);
    else if (name == QLatin1String("help")) helpPicture(p);
    else if (name == QLatin1String("exit")) exitPicture(p);
    else if (name == QLatin1String("assistant")) assistant(p, frame);
    else if (name == QLatin1String("slideshow")) slideshow(p, frame);
    else if (name == QLatin1String("clock-dial")) clockDial(p);
    else if (name == QLatin1String("drag-icon")) {
        p.setPen(QPen(QColor(120, 60, 20), 2));
        p.setBrush(QColor(255, 220, 90));
        p.drawRoundedRect(QRectF(8, 8, 22, 22), 5, 5);
        p.setBrush(Qt::white);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawPolygon(QPolygonF({QPointF(2, 2), QPointF(2, 18), QPointF(6, 14), QPointF(9, 20), QPointF(12, 19), QPointF(9, 13), QPointF(14, 13)}));
    } else if (int n = number("chooser", 1, 4); name.startsWith(QLatin1String("chooser")) && n > 0) chooser(p, n - 1);
    else if (int k = number("clock-example", 0, 9); name.startsWith(QLatin1String("clock-example")) && k >= 0) clockExample(p, k);
    else if (int d = number("directions", 0, 7); name.startsWith(QLatin1String("directions")) && d >= 0) directions(p, d);
    else ok = false;
    return ok;
}

// Renders one frame at `size`, or at the design size when `size` is invalid or empty. The clock
// drawings get a white background and every other drawing a transparent one. An unknown name gives
// a null image.
QImage render(const QString& name, QSize size, int frame)
{
    const QSize design = designSize(name);
    if (design.isEmpty()) return {};
    const QSize out = size.isValid() && !size.isEmpty() ? size : design;
    const bool opaque = name == QLatin1String("clock-dial") || name.startsWith(QLatin1String("clock-example"));
    QImage img = canvas(out, opaque ? Qt::white : Qt::transparent);
    QPainter p(&img);
    begin(p);
    scaleTo(p, out, design);
    // The null result is returned while the painter is still open on `img`. The painter's
    // destructor ends painting, and the image is discarded.
    if (!draw(p, name, frame)) return {};
    p.end();
    return img;
}

} // namespace

QImage designPicture(const QString& name, QSize size)
{
    // The bare name "directions" has no frame number for draw to parse, so it is rendered as frame
    // 0, "directions0".
    if (name == QLatin1String("directions")) return render(QStringLiteral("directions0"), size, 0);
    return render(name, size, 0);
}

// Gives the animation frames of a drawing at `scale` times its design size. The assistant gives 6
// frames, the slideshow 5, the directions 8 and any other known name 1. An unknown name gives an
// empty vector.
std::vector<QImage> designFrames(const QString& name, int scale)
{
    // A scale of 0 makes an empty size, which render replaces with the design size; a scale of 2
    // draws the 48 x 48 microphone at 96 x 96.
    const auto at = [scale](const QString& drawing, int frame) { return render(drawing, designSize(drawing) * scale, frame); };
    std::vector<QImage> frames;
    if (name == QLatin1String("assistant"))
        for (int f = 0; f < 6; ++f) frames.push_back(at(name, f));
    else if (name == QLatin1String("slideshow"))
        // The still picture first (what a stopped toggle shows), then the running letters.
        for (int f = 0; f <= 4; ++f) frames.push_back(at(name, f));
    else if (name == QLatin1String("slideshow-still"))
        frames.push_back(at(QStringLiteral("slideshow"), 0));
    else if (name == QLatin1String("directions"))
        for (int f = 0; f < 8; ++f) frames.push_back(at(QStringLiteral("directions%1").arg(f), 0));
    else if (QImage single = at(name, 0); !single.isNull())
        frames.push_back(single);
    return frames;
}

} // namespace course
