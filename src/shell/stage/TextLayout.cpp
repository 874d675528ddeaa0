// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/TextLayout.h"

#include "shell/screens/WidgetLook.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QStyle>
#include <QTextOption>

namespace course {

// Each ASCII digit becomes the Arabic-Indic digit at the same offset from U+0660, and only when
// `rightToLeft` is set. For example, "12" becomes U+0661 U+0662; all other characters are kept as
// they are.
QString shownDigits(const QString& stored, bool rightToLeft)
{
    QString text = stored;
    if (rightToLeft)
        for (QChar& c : text)
            if (c >= u'0' && c <= u'9')
                c = QChar(char16_t(0x0660 + (c.unicode() - u'0')));
    return text;
}

QPointF layOutText(QTextLayout& layout, const QRectF& r, const WidgetLook& look)
{
    QTextOption opt;
    int align = look.alignment;
    // Left and right mean the screen's sides, whatever the text's direction.
    if (align & (Qt::AlignLeft | Qt::AlignRight))
        align |= Qt::AlignAbsolute;
    opt.setAlignment(Qt::Alignment(align));
    opt.setWrapMode(look.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    // The line runs right to left if the look asks for it or if Qt finds the text itself right to
    // left.
    opt.setTextDirection(look.rightToLeft || layout.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(opt);
    layout.beginLayout();
    double height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(r.width());
        double x = 0;
        // A line that cannot fit is given its full natural width, so it is not cut, and is then
        // shifted by the overflow. For example, with a box of 100 and text of 140 the extra is 40,
        // so x is -40 for right, -20 for centred and 0 for left.
        if (line.naturalTextWidth() > r.width()) {
            const double extra = line.naturalTextWidth() - r.width();
            line.setLineWidth(line.naturalTextWidth());
            // visualAlignment turns leading and trailing alignment into left and right for this
            // direction, so the shift goes the visible way.
            const Qt::Alignment h = QStyle::visualAlignment(opt.textDirection(), opt.alignment()) & Qt::AlignHorizontal_Mask;
            x = h & Qt::AlignLeft ? 0 : h & Qt::AlignRight ? -extra : -extra / 2;
        }
        line.setPosition(QPointF(x, height));
        height += line.height();
    }
    layout.endLayout();
    double top = r.top();
    if (align & Qt::AlignVCenter) {
        top += (r.height() - height) / 2;
        // Large Arabic faces keep room above and below for marks most words lack, so the
        // glyphs of a centred line can sit low: they are moved up or down into the box, or
        // centred on it when they are taller.
        const QRectF ink = inkOf(layout).translated(0, top);
        // When the ink is taller than the box, no shift can hold it inside, so its centre is put
        // on the box's centre.
        if (ink.isValid() && ink.height() > r.height())
            top += r.center().y() - ink.center().y();
        else if (ink.isValid()) {
            if (ink.bottom() > r.bottom())
                top -= ink.bottom() - r.bottom();
            else if (ink.top() < r.top())
                top += r.top() - ink.top();
        }
    } else if (align & Qt::AlignBottom) {
        top += r.height() - height;
    }
    return QPointF(r.left(), top);
}

// The ink is the union of each glyph's raw-font bounds, moved to its position. Empty glyph bounds,
// such as those of spaces, are skipped. A layout with no glyphs gives an invalid rectangle, which
// layOutText checks before use.
QRectF inkOf(const QTextLayout& layout)
{
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < at.size(); ++i) {
            const QRectF g = raw.boundingRect(glyphs[i]).translated(at[i]);
            if (!g.isEmpty())
                ink = ink.united(g);
        }
    }
    return ink;
}

} // namespace course
