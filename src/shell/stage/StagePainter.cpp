#include "shell/stage/StagePainter.h"

#include "shell/stage/ArabicText.h"
#include "shell/screens/Screen.h"

#include <QBitmap>
#include <QPainterPath>
#include <QTextOption>

namespace course {

namespace {
constexpr double kTwips = 15.0;

QRectF designRect(const QRect& twips)
{
    return QRectF(twips.left() / kTwips, twips.top() / kTwips, twips.width() / kTwips, twips.height() / kTwips);
}

QRectF fitted(const QSizeF& image, const QRectF& box)
{
    if (image.isEmpty())
        return box;
    QSizeF s = image.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(s.width() / 2, s.height() / 2), s);
}
} // namespace

bool StagePainter::hasAnimation(Screen& s, qint64 now)
{
    if (s.skin().animationRunning(now))
        return true;
    for (Widget* w : s.widgets())
        if (w->visible && w->isAnimating() && w->picture() && w->picture()->frames.size() > 1)
            return true;
    return false;
}

void StagePainter::paintScreen(Screen& s)
{
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::SmoothPixmapTransform);
    p_.setRenderHint(QPainter::TextAntialiasing);
    const QRectF design(0, 0, 800, 600);
    // The outline element shapes the screen: nothing is drawn outside it.
    if (const auto& doc = s.skin().document) {
        if (const SkinElement* outline = doc->element(s.skin().outlineElement)) {
            QPainterPath clip;
            if (!outline->mask.isNull()) {
                const QImage alphaMask = outline->mask.createAlphaMask();
                QRegion region(QBitmap::fromImage(alphaMask));
                const QRect target = outline->rect.isNull() ? design.toRect() : outline->rect;
                QTransform t;
                t.translate(target.x(), target.y());
                t.scale(double(target.width()) / std::max(1, outline->mask.width()),
                        double(target.height()) / std::max(1, outline->mask.height()));
                clip.addRegion(t.map(region));
            } else if (!outline->rect.isNull()) {
                clip.addRect(outline->rect);
            }
            if (!clip.isEmpty())
                p_.setClipPath(clip);
        }
    }
    paintSkin(s);
    const Widget* focus = s.focusedTextBox();
    for (Widget* w : s.widgets())
        if (w->visible)
            paintWidget(*w, w == focus);
    // A running skin animation plays over everything.
    if (s.skin().animationRunning(now_)) {
        const SkinElement* e = s.skin().document->element(s.skin().animation);
        const qint64 frame = (now_ - s.skin().animationStartMs) / std::max(1, e->interval);
        const QImage& img = e->frames[size_t(frame % qint64(e->frames.size()))];
        p_.drawImage(e->rect.isNull() ? QRectF(QPointF(0, 0), QSizeF(img.size())) : QRectF(e->rect), img);
    }
}

void StagePainter::paintSkin(Screen& s)
{
    const SkinState& skin = s.skin();
    if (!skin.document) {
        // Screens without a skin (film, help, exit) stand on black; a skin that failed to
        // load leaves a plain grey screen.
        p_.fillRect(QRectF(0, 0, 800, 600), s.designSkinFile().isEmpty() ? QColor(Qt::black) : QColor(128, 128, 128));
        return;
    }
    const SkinDocument& doc = *skin.document;
    p_.fillRect(QRectF(0, 0, 800, 600), doc.color);
    if (!doc.background.isNull())
        p_.drawImage(QRectF(0, 0, 800, 600), doc.background);
    for (const SkinElement& e : doc.elements) {
        if (e.kind != SkinElement::Button)
            continue;
        const bool pressed = skin.pressedElement == e.name && skin.hoverElement == e.name;
        const bool hover = skin.hoverElement == e.name;
        const QImage& art = pressed && !e.pressed.isNull() ? e.pressed
                            : (hover || pressed) && !e.hover.isNull() ? e.hover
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
    // Read right to left, digits take their Arabic-Indic shapes; the text keeps ASCII.
    QString text = stored;
    if (w.rightToLeft)
        for (QChar& c : text)
            if (c >= u'0' && c <= u'9')
                c = QChar(char16_t(0x0660 + (c.unicode() - u'0')));
    p_.setFont(fontFor(w.font));
    QTextOption opt;
    int align = w.alignment;
    // Left and right mean the screen's sides, whatever the text's direction.
    if (align & (Qt::AlignLeft | Qt::AlignRight))
        align |= Qt::AlignAbsolute;
    opt.setAlignment(Qt::Alignment(align));
    opt.setWrapMode(w.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    opt.setTextDirection(w.rightToLeft || text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    if (w.highlightColor.isValid()) {
        p_.setPen(w.highlightColor);
        for (int dx = -2; dx <= 2; dx += 2)
            for (int dy = -2; dy <= 2; dy += 2)
                if (dx || dy)
                    p_.drawText(r.translated(dx, dy), text, opt);
    }
    p_.setPen(w.foreColor);
    p_.drawText(r, text, opt);
}

void StagePainter::paintPicture(const Widget& w, const QRectF& r)
{
    const Picture& pic = w.picture();
    if (!pic)
        return;
    const QImage& img = w.isAnimating() ? pic->frameAt(now_ - w.animationStartMs()) : pic->frames.front();
    p_.drawImage(w.stretch ? r : fitted(img.size(), r), img);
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
            p_.setPen(QPen(op.color, op.width * kTwips, Qt::SolidLine, Qt::RoundCap));
            p_.setBrush(Qt::NoBrush);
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
    default:
        break; // timers, devices and views drawn by their own widgets
    }
}

void StagePainter::paintDragIcon(const Widget& source, const QPointF& pos)
{
    if (source.dragIcon) {
        const QImage& img = source.dragIcon->frames.front();
        p_.drawImage(QRectF(pos - QPointF(img.width() / 2.0, img.height() / 2.0), QSizeF(img.size())), img);
        return;
    }
    const QRectF r = designRect(source.geometry);
    p_.setPen(QPen(QColor(40, 40, 40), 1, Qt::DashLine));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(QRectF(pos - QPointF(r.width() / 2, r.height() / 2), r.size()));
}

} // namespace course
