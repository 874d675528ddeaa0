// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutCheck.h"

#include "shell/stage/ArabicText.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

namespace layout {

QString describe(const QRectF& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
}

QRectF inkOf(const ShownText& shown)
{
    // The stage's text layout (StagePainter::paintText): wrapped to the box's width, a line
    // too wide overflowing as the alignment says, the block centred as the alignment says.
    QString text = shown.text;
    if (shown.rightToLeft)
        for (QChar& c : text)
            if (c >= u'0' && c <= u'9')
                c = QChar(char16_t(0x0660 + (c.unicode() - u'0')));
    const QRectF& r = shown.box;
    QTextOption opt;
    int align = shown.alignment;
    if (align & (Qt::AlignLeft | Qt::AlignRight))
        align |= Qt::AlignAbsolute;
    opt.setAlignment(Qt::Alignment(align));
    opt.setWrapMode(shown.wordWrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    opt.setTextDirection(shown.rightToLeft || text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    QTextLayout lay(text, course::fontFor(shown.font));
    lay.setTextOption(opt);
    lay.beginLayout();
    double height = 0;
    for (QTextLine line = lay.createLine(); line.isValid(); line = lay.createLine()) {
        line.setLineWidth(r.width());
        double x = 0;
        if (line.naturalTextWidth() > r.width()) {
            const double extra = line.naturalTextWidth() - r.width();
            line.setLineWidth(line.naturalTextWidth());
            const Qt::Alignment h = QStyle::visualAlignment(opt.textDirection(), opt.alignment()) & Qt::AlignHorizontal_Mask;
            x = h & Qt::AlignLeft ? 0 : h & Qt::AlignRight ? -extra : -extra / 2;
        }
        line.setPosition(QPointF(x, height));
        height += line.height();
    }
    lay.endLayout();
    double top = r.top();
    if (align & Qt::AlignVCenter)
        top += (r.height() - height) / 2;
    else if (align & Qt::AlignBottom)
        top += r.height() - height;
    QRectF ink;
    for (const QGlyphRun& run : lay.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF g = raw.boundingRect(glyphs[i]).translated(at[i]);
            if (!g.isEmpty())
                ink = ink.united(g);
        }
    }
    return ink.translated(r.left(), top);
}

QString textProblem(const ShownText& shown)
{
    if (shown.text.trimmed().isEmpty())
        return {};
    const QRectF ink = inkOf(shown);
    // Half a pixel of anti-aliasing either side is no overflow.
    if (shown.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(ink))
        return {};
    return QStringLiteral("%1: \"%2\" at %3 pt%4 needs %5, its box is %6")
        .arg(shown.where, shown.text)
        .arg(shown.font.size)
        .arg(shown.font.bold ? QStringLiteral(" bold") : QString(), describe(ink), describe(shown.box));
}

namespace {

QString panelName(const Panel& p)
{
    QStringList names;
    for (const PanelPlace& place : p.places)
        names << place.name;
    return QStringLiteral("panel %1 [%2]").arg(describe(p.rect), names.isEmpty() ? QStringLiteral("no place") : names.join(QStringLiteral(", ")));
}

} // namespace

QStringList skinProblems(const SkinLayout& skin)
{
    QStringList out;
    const QString& f = skin.file;
    for (size_t i = 0; i < skin.panels.size(); ++i) {
        const Panel& a = skin.panels[i];
        if (!kScreen.contains(a.rect))
            out << QStringLiteral("%1: %2 reaches outside the screen %3").arg(f, panelName(a), describe(kScreen));
        if (!skin.title.isEmpty() && a.rect.intersects(skin.title))
            out << QStringLiteral("%1: %2 overlaps the title %3").arg(f, panelName(a), describe(skin.title));
        for (size_t j = i + 1; j < skin.panels.size(); ++j)
            if (a.rect.intersects(skin.panels[j].rect))
                out << QStringLiteral("%1: %2 overlaps %3").arg(f, panelName(a), panelName(skin.panels[j]));
    }
    // Places that overlap (the same spot of screens sharing the skin) belong on one panel.
    std::vector<std::pair<const PanelPlace*, size_t>> all;
    for (size_t i = 0; i < skin.panels.size(); ++i)
        for (const PanelPlace& p : skin.panels[i].places)
            all.push_back({&p, i});
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            if (all[i].second != all[j].second && all[i].first->rect.intersects(all[j].first->rect))
                out << QStringLiteral("%1: %2 %3 and %4 %5 overlap but get two panels, %6 and %7")
                           .arg(f, all[i].first->name, describe(all[i].first->rect), all[j].first->name, describe(all[j].first->rect),
                                describe(skin.panels[all[i].second].rect), describe(skin.panels[all[j].second].rect));
    return out;
}

} // namespace layout
