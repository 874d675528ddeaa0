// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutCheck.h"

#include "shell/stage/ArabicText.h"
#include "shell/stage/TextLayout.h"

namespace layout {

// How far, in design pixels, the ink may pass each side of its box before it counts as not
// fitting.
constexpr double kOverhang = 2;

// Rounds each value. Example: 10.4, 20.6, 99.5, 30 gives "(10,21 100x30)".
QString describe(const QRectF& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
}

// Lays out the text as the stage would, with shownDigits applied and the widget's font, alignment,
// wrap and direction. layOutText gives the origin within the box, and the ink, measured in layout
// coordinates, is moved by it into design pixels.
QRectF inkOf(const ShownText& shown)
{
    course::WidgetLook look;
    look.font = shown.font;
    look.alignment = shown.alignment;
    look.wordWrap = shown.wordWrap;
    look.rightToLeft = shown.rightToLeft;
    QTextLayout lay(course::shownDigits(shown.text, shown.rightToLeft), course::fontFor(shown.font));
    const QPointF origin = course::layOutText(lay, shown.box, look);
    return course::inkOf(lay).translated(origin);
}

// Blank or whitespace-only text is never reported. Example: a box at 10,10 of 100 x 20 accepts ink
// from 8 to 112 across and 8 to 32 down.
QString textProblem(const ShownText& shown)
{
    if (shown.text.trimmed().isEmpty())
        return {};
    const QRectF ink = inkOf(shown);
    // The tips of marks and the anti-aliasing may reach two pixels past the box: they stay
    // on the panel's margin.
    if (shown.box.adjusted(-kOverhang, -kOverhang, kOverhang, kOverhang).contains(ink))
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

// Each panel is checked against the screen, against the title when one is set, and against every
// later panel, so each overlapping pair is reported once.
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
    // Every pair of places is tested, but only pairs on different panels are reported; places on
    // the same panel may overlap freely.
    for (size_t i = 0; i < skin.panels.size(); ++i)
        for (const PanelPlace& p : skin.panels[i].places)
            all.push_back({&p, i});
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            if (all[i].second != all[j].second && all[i].first->rect.intersects(all[j].first->rect))
                out << QStringLiteral("%1: %2 %3 and %4 %5 overlap but get two panels, %6 and %7")
                           .arg(f, all[i].first->name, describe(all[i].first->rect), all[j].first->name, describe(all[j].first->rect),
                                describe(skin.panels[all[i].second].rect), describe(skin.panels[all[j].second].rect));
    // An empty list means the skin keeps every rule.
    return out;
}

} // namespace layout
