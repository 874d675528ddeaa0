// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/StagePainter.h"

#include "platform/MediaPlayerDevice.h"
#include "shell/stage/AnswerSign.h"
#include "shell/stage/ArabicText.h"
#include "shell/stage/HoverHighlight.h"
#include "shell/stage/OpaqueRegion.h"
#include "shell/stage/TextGlow.h"
#include "shell/stage/TextLayout.h"
#include "shell/screens/Screen.h"

#include <QHash>
#include <QGlyphRun>
#include <QPainterPath>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

namespace course {

namespace {
constexpr double kTwips = 15.0;

// Screens without a skin (film, help, exit) stand on black; a skin that failed to load
// leaves a plain grey screen.
QColor plainScreenColour(const Screen& s)
{
    return s.designSkinFile().isEmpty() ? QColor(Qt::black) : QColor(128, 128, 128);
}

QRectF fitted(const QSizeF& image, const QRectF& box)
{
    if (image.isEmpty())
        return box;
    QSizeF s = image.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(s.width() / 2, s.height() / 2), s);
}

// Where a picture lands within the widget's rectangle `r`: kept in its own proportions
// (those of its file; its image may be decoded smaller) unless stretched.
QRectF pictureRect(const Widget& w, const PictureFrames& pic, const QRectF& r)
{
    return w.stretch ? r : fitted(pic.size, r);
}

// The part of `shown` (where `img` is drawn) that the pixels `change` of the image cover,
// with a pixel of the image around them: smoothing spreads a pixel to its neighbours.
QRectF coveredBy(const QRect& change, const QImage& img, const QRectF& shown)
{
    if (img.isNull())
        return shown;
    const QRectF px = QRectF(change.adjusted(-1, -1, 1, 1)).intersected(QRectF(img.rect()));
    const double sx = shown.width() / img.width(), sy = shown.height() / img.height();
    return QRectF(shown.left() + px.left() * sx, shown.top() + px.top() * sy, px.width() * sx, px.height() * sy);
}
} // namespace

QRectF StagePainter::designRect(const QRect& twips)
{
    return QRectF(twips.left() / kTwips, twips.top() / kTwips, twips.width() / kTwips, twips.height() / kTwips);
}

std::vector<StagePainter::MovingArea> StagePainter::movingAreas(Screen& s, qint64 now)
{
    std::vector<MovingArea> areas;
    if (s.skin().animationRunning(now)) {
        const SkinElement* e = s.skin().document->element(s.skin().animation);
        const qint64 interval = std::max(1, e->interval);
        const qint64 elapsed = now - s.skin().animationStartMs;
        // Its last frame gives way to the skin when the animation ends: one more change.
        const QRectF rect = e->rect.isNull() ? QRectF(QPointF(0, 0), QSizeF(e->frames.front().size())) : QRectF(e->rect);
        areas.push_back({rect, s.skin().animationStartMs + (elapsed / interval + 1) * interval, rect, -1});
    }
    for (Widget* w : s.widgets()) {
        if (!w->visible)
            continue;
        const QRectF r = designRect(w->geometry);
        if (w->isAnimating() && w->picture()) {
            // Just the pixels the next frame changes.
            const PictureFrames& pic = *w->picture();
            const qint64 next = pic.nextFrameChange(now - w->animationStartMs());
            if (next >= 0) {
                const QImage& img = pic.frameAt(next);
                const QRectF shown = pictureRect(*w, pic, r);
                areas.push_back({.rect = coveredBy(pic.changeAt(next), img, shown),
                                 .nextChangeMs = w->animationStartMs() + next,
                                 .whole = shown,
                                 .followingChangeMs = w->animationStartMs() + pic.nextFrameChange(next)});
            }
        }
        // A swelling counter grows by up to a third around its centre: redraw that much,
        // at a smooth rate, and once more when it has settled.
        if (w->isPulsing(now)) {
            const QRectF swelling = r.adjusted(-r.width() / 6, -r.height() / 6, r.width() / 6, r.height() / 6)
                                    | answerSignReach(r, w->pulseSign());
            areas.push_back({swelling, std::min(now + kPulseFrameMs, w->pulseEndsAtMs()), swelling, -1});
        }
    }
    return areas;
}

QColor StagePainter::edgeColour(Screen& s)
{
    const auto& doc = s.skin().document;
    if (!doc) {
        // A panel over the whole screen (help, exit) is its background.
        for (Widget* w : s.widgets())
            if (w->visible && w->backColor.isValid() && w->geometry.contains(QRect(0, 0, 12000, 9000)))
                return w->backColor;
        return plainScreenColour(s);
    }
    const QImage& bg = doc->background;
    if (bg.isNull())
        return doc->color;
    // Skins are few and their backgrounds fixed: one mean per picture.
    static QHash<qint64, QColor> known;
    if (const auto it = known.constFind(bg.cacheKey()); it != known.constEnd())
        return *it;
    const QImage img = bg.convertToFormat(QImage::Format_RGB32);
    qint64 r = 0, g = 0, b = 0, n = 0;
    auto add = [&](int x, int y) {
        const QRgb c = img.pixel(x, y);
        r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
    };
    for (int x = 0; x < img.width(); ++x)
        add(x, 0), add(x, img.height() - 1);
    for (int y = 1; y + 1 < img.height(); ++y)
        add(0, y), add(img.width() - 1, y);
    const QColor mean = n ? QColor(int(r / n), int(g / n), int(b / n)) : doc->color;
    known.insert(bg.cacheKey(), mean);
    return mean;
}

namespace {
// The outline's clip in design pixels, made once per skin: building it from the mask costs
// far more than a paint of a few moving pixels.
QRegion outlineClip(const SkinState& skin)
{
    static struct {
        std::shared_ptr<const SkinDocument> document; // held, so the address stays its own
        QString element;
        QRegion clip;
    } cache;
    const auto& doc = skin.document;
    if (cache.document == doc && cache.element == skin.outlineElement)
        return cache.clip;
    QRegion clip;
    if (const SkinElement* outline = doc ? doc->element(skin.outlineElement) : nullptr) {
        if (!outline->mask.isNull()) {
            const QRegion region = OpaqueRegion(outline->mask);
            const QRect target = outline->rect.isNull() ? QRect(0, 0, 800, 600) : outline->rect;
            QTransform t;
            t.translate(target.x(), target.y());
            t.scale(double(target.width()) / std::max(1, outline->mask.width()),
                    double(target.height()) / std::max(1, outline->mask.height()));
            clip = t.map(region);
        } else if (!outline->rect.isNull()) {
            clip = QRegion(outline->rect);
        }
    }
    cache = {doc, skin.outlineElement, clip};
    return clip;
}
} // namespace

void StagePainter::paintScreen(Screen& s)
{
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::SmoothPixmapTransform);
    p_.setRenderHint(QPainter::TextAntialiasing);
    // The outline element shapes the screen: nothing is drawn outside it.
    if (const QRegion clip = outlineClip(s.skin()); !clip.isEmpty())
        p_.setClipRegion(clip, Qt::IntersectClip);
    paintSkin(s);
    const Widget* focus = s.focusedTextBox();
    for (Widget* w : s.widgets())
        if (w->visible && touchesDirty(paintedRect(*w)))
            paintWidget(*w, w == focus);
    // A running skin animation plays over everything.
    if (s.skin().animationRunning(now_)) {
        const SkinElement* e = s.skin().document->element(s.skin().animation);
        const qint64 frame = (now_ - s.skin().animationStartMs) / std::max(1, e->interval);
        const PictureOnDemand& shown = e->frames[size_t(frame % qint64(e->frames.size()))];
        // Without a rectangle, at the picture's own size (its image may be decoded smaller).
        p_.drawImage(e->rect.isNull() ? QRectF(QPointF(0, 0), QSizeF(shown.size())) : QRectF(e->rect), shown.image());
    }
}

QRectF StagePainter::paintedRect(const Widget& w) const
{
    // A counter's sign reaches beyond the counter while it shows.
    const QRectF r = designRect(w.geometry);
    return w.isPulsing(now_) ? r | answerSignReach(r, w.pulseSign()) : r;
}

bool StagePainter::touchesDirty(const QRectF& r) const
{
    // Outlines and glows reach a little beyond a widget's own rectangle.
    return dirty_.isEmpty() || r.adjusted(-4, -4, 4, 4).intersects(dirty_);
}

void StagePainter::forEachBand(const std::function<void()>& paint)
{
    // Qt's raster painter hands a fill of 96 lines or more to its thread pool and waits for
    // it. For a small repaint, an animation frame, that wakes two more threads several
    // times a second for microseconds of work; in bands it stays on this thread. A whole
    // screen keeps the pool, which makes the first paint of a screen quicker.
    const QRectF screen(0, 0, 800, 600);
    const double scale = std::max(0.01, p_.transform().m22());
    if (dirty_.isEmpty() || dirty_.contains(screen) || dirty_.height() * scale < kPoolFillLines) {
        paint();
        return;
    }
    const QRectF area = dirty_ & screen;
    const double band = kBandLines / scale;
    for (double top = area.top(); top < area.bottom(); top += band) {
        p_.save();
        p_.setClipRect(QRectF(area.left(), top, area.width(), std::min(band, area.bottom() - top)), Qt::IntersectClip);
        paint();
        p_.restore();
    }
}

void StagePainter::paintSkin(Screen& s)
{
    const SkinState& skin = s.skin();
    if (!skin.document) {
        p_.fillRect(QRectF(0, 0, 800, 600), plainScreenColour(s));
        return;
    }
    const SkinDocument& doc = *skin.document;
    forEachBand([&] {
        p_.fillRect(QRectF(0, 0, 800, 600), doc.color);
        if (!doc.background.isNull())
            p_.drawImage(QRectF(0, 0, 800, 600), doc.background);
    });
    for (const SkinElement& e : doc.elements) {
        if (e.kind != SkinElement::Button || !touchesDirty(QRectF(e.rect)))
            continue;
        const bool pressed = (skin.pressedElement == e.name && skin.hoverElement == e.name) || skin.heldElements.contains(e.name);
        const bool hover = skin.hoverElement == e.name;
        const QImage& art = pressed && !e.pressed.isNull() ? e.pressed.image()
                            : (hover || pressed) && !e.hover.isNull() ? e.hover.image()
                                                                     : e.normal;
        if (!art.isNull())
            p_.drawImage(QRectF(e.rect), art);
        if (!e.caption.isEmpty()) {
            FontSpec f;
            f.bold = true;
            f.size = e.captionSize > 0 ? e.captionSize * 0.75 : std::max(8.0, e.rect.height() * 0.3);
            p_.setFont(fontFor(f));
            p_.setPen(e.captionColor);
            QRectF r(e.rect);
            if (pressed)
                r.translate(1, 2);
            p_.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, e.caption);
        }
    }
}

void StagePainter::paintText(const Widget& w, const QRectF& r, const QString& stored)
{
    if (stored.isEmpty())
        return;
    const QString text = shownDigits(stored, w.rightToLeft);
    const QFont font = fontFor(w.font);
    QTextLayout layout(text, font);
    const QPointF origin = layOutText(layout, r, w);

    p_.save();
    p_.translate(answerSignShift(r, w.pulseSign(), w.pulseProgress(now_)), 0);
    if (const double pulse = w.pulseAt(now_); pulse > 0) {
        // Swells by up to a third and settles: a counter that just changed.
        const double k = 1 + pulse / 3;
        p_.translate(r.center());
        p_.scale(k, k);
        p_.translate(-r.center());
    }
    if (w.highlightColor.isValid())
        paintGlow(layout, origin, font, w.highlightColor);
    p_.setPen(w.foreColor);
    layout.draw(&p_, origin);
    p_.restore();
}

void StagePainter::paintGlow(const QTextLayout& layout, const QPointF& origin, const QFont& font, const QColor& color)
{
    // A soft glow behind the text that never fills the gaps between a letter and its dots
    // (see TextGlow.h); the hover colour (yellow) reaches further and shows stronger than
    // the rest colours the lessons leave behind.
    QPainterPath outline;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i)
            outline.addPath(raw.pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    const bool hover = color == kHighlightYellow;
    p_.save();
    p_.translate(origin);
    paintTextGlow(p_, outline, color, font.pixelSize() * (hover ? kHoverGlowReach : kRestGlowReach),
                  hover ? kHoverGlowStrength : kRestGlowStrength);
    p_.restore();
}

void StagePainter::paintPicture(const Widget& w, const QRectF& r)
{
    const Picture& pic = w.picture();
    if (!pic)
        return;
    const QImage& img = w.isAnimating() ? pic->frameAt(now_ - w.animationStartMs()) : pic->frames.front();
    p_.drawImage(pictureRect(w, *pic, r), img);
}

void StagePainter::paintHighlight(const QRectF& r)
{
    // A warm frame with a soft inner glow, kept inside the widget's own rectangle.
    p_.save();
    p_.setBrush(Qt::NoBrush);
    for (int ring = 3; ring >= 1; --ring) {
        p_.setPen(QPen(QColor(255, 200, 40, 80), 2 * ring + 4));
        p_.drawRoundedRect(r.adjusted(ring + 2, ring + 2, -ring - 2, -ring - 2), 10, 10);
    }
    p_.setPen(QPen(QColor(255, 130, 0), 4));
    p_.drawRoundedRect(r.adjusted(2, 2, -2, -2), 10, 10);
    p_.fillRect(r, QColor(255, 255, 255, 40));
    p_.restore();
}

void StagePainter::paintWidget(const Widget& w, bool focused)
{
    const QRectF r = designRect(w.geometry);
    switch (w.kind) {
    case WidgetKind::EffectLabel:
    case WidgetKind::PlainLabel:
        if (w.backColor.isValid())
            p_.fillRect(r, w.backColor);
        paintAnswerSignBehind(p_, r, w.pulseSign(), w.pulseProgress(now_), w.foreColor);
        paintText(w, r, w.caption());
        break;
    case WidgetKind::EffectImage:
    case WidgetKind::AnimatedPicture:
        if (w.backColor.isValid())
            p_.fillRect(r, w.backColor);
        paintPicture(w, r);
        if (w.highlight != 0)
            paintHighlight(r);
        break;
    case WidgetKind::PictureBox: {
        if (w.backColor.isValid())
            p_.fillRect(r, w.backColor);
        paintPicture(w, r);
        p_.save();
        p_.setClipRect(r, Qt::IntersectClip);
        p_.translate(r.topLeft());
        p_.scale(1 / kTwips, 1 / kTwips);
        for (const DrawOp& op : w.drawing) {
            p_.setBrush(Qt::NoBrush);
            if (op.kind == DrawOp::Line) {
                p_.setPen(QPen(kStrokeEdge, (op.width + 2 * kStrokeEdgeWidth) * kTwips, Qt::SolidLine, Qt::RoundCap));
                p_.drawLine(op.line);
            }
            p_.setPen(QPen(op.color, op.width * kTwips, Qt::SolidLine, Qt::RoundCap));
            if (op.kind == DrawOp::Line)
                p_.drawLine(op.line);
            else
                p_.drawEllipse(op.centre, op.radius, op.radius);
        }
        p_.restore();
        break;
    }
    case WidgetKind::TextBox: {
        p_.fillRect(r, w.backColor.isValid() ? w.backColor : QColor(Qt::white));
        // The box that takes the keys shows it, so the child knows where typing goes.
        p_.setPen(focused ? QPen(QColor(30, 110, 230), 2) : QPen(QColor(90, 90, 90), 1));
        p_.drawRect(r);
        paintText(w, r, w.text());
        break;
    }
    case WidgetKind::ListBox: {
        p_.fillRect(r, Qt::white);
        p_.setPen(QColor(90, 90, 90));
        p_.drawRect(r);
        FontSpec f = w.font;
        p_.setFont(fontFor(f));
        const double lineH = f.size * 4.0 / 3.0 * 1.4;
        for (int i = 0; i < w.items.size(); ++i) {
            QRectF line(r.left() + 2, r.top() + i * lineH, r.width() - 4, lineH);
            if (line.bottom() > r.bottom())
                break;
            if (i == w.listIndex)
                p_.fillRect(line, QColor(51, 153, 255));
            p_.setPen(i == w.listIndex ? Qt::white : Qt::black);
            p_.drawText(line, Qt::AlignVCenter | Qt::AlignLeft, w.items[i]);
        }
        break;
    }
    case WidgetKind::Spinner: {
        const QRectF up(r.left(), r.top(), r.width(), r.height() / 2);
        const QRectF down(r.left(), r.center().y(), r.width(), r.height() / 2);
        for (const QRectF& half : {up, down}) {
            p_.fillRect(half.adjusted(0.5, 0.5, -0.5, -0.5), QColor(230, 230, 240));
            p_.setBrush(Qt::NoBrush); // the arrows' fill must not flood the next spinner's frame
            p_.setPen(QColor(80, 80, 100));
            p_.drawRect(half);
        }
        p_.setBrush(QColor(60, 60, 80));
        p_.setPen(Qt::NoPen);
        const double cx = r.center().x(), hw = r.width() * 0.3;
        p_.drawPolygon(QPolygonF{{QPointF(cx - hw, up.bottom() - 3), QPointF(cx + hw, up.bottom() - 3), QPointF(cx, up.top() + 3)}});
        p_.drawPolygon(QPolygonF{{QPointF(cx - hw, down.top() + 3), QPointF(cx + hw, down.top() + 3), QPointF(cx, down.bottom() - 3)}});
        break;
    }
    case WidgetKind::MediaPlayer:
        if (w.mediaPlayer) {
            const QImage frame = w.mediaPlayer->frame();
            if (!frame.isNull())
                p_.drawImage(fitted(frame.size(), r), frame);
        }
        break;
    default:
        break; // timers, devices and views drawn by their own widgets
    }
}

void StagePainter::paintDrag(const Widget& source, const QImage& lifted, const QPointF& pos, const Widget* target)
{
    if (target) {
        // The place the dragged widget would land on.
        const QRectF t = designRect(target->geometry).adjusted(-2, -2, 2, 2);
        p_.setPen(QPen(QColor(255, 140, 0), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p_.setBrush(QColor(255, 235, 120, 90));
        p_.drawRoundedRect(t, 6, 6);
    }
    const QRectF r = designRect(source.geometry);
    const QRectF under(pos - QPointF(r.width() / 2, r.height() / 2), r.size());
    if (!lifted.isNull()) {
        // What the widget shows, lifted off the screen: a soft shadow and a slight fade.
        p_.fillRect(under.translated(3, 4), QColor(0, 0, 0, 50));
        p_.setOpacity(0.9);
        p_.drawImage(under, lifted);
        p_.setOpacity(1);
        p_.setPen(QPen(QColor(255, 140, 0), 2));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(under);
    } else {
        p_.setPen(QPen(QColor(40, 40, 40), 1, Qt::DashLine));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(under);
    }
    if (source.dragIcon) {
        const QImage& img = source.dragIcon->frames.front();
        p_.drawImage(QRectF(pos, QSizeF(img.size()) / 2), img);
    }
}

QImage StagePainter::liftWidget(Screen& s, const Widget& w, double scale, qint64 nowMs)
{
    const QRectF r = designRect(w.geometry);
    const QSize px = (r.size() * scale).toSize().expandedTo(QSize(1, 1));
    QImage image(px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(scale, scale);
    p.translate(-r.topLeft());
    StagePainter(p, nowMs).paintScreen(s);
    return image;
}

} // namespace course
