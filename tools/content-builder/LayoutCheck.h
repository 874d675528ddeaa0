// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sample course's layout rules: a text fits its widget at the font the screen gives it,
// a skin's panels stand clear of each other, of the title banner and of the screen's edges,
// and places of screens that share a skin and overlap stand on one panel. The builder's
// skins and the texts screens show on the sample course are checked against them.
#include "shell/screens/WidgetLook.h"

#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace layout {

// A text as a screen shows it: in its widget's box (design pixels), at the widget's font.
struct ShownText {
    QString where;  // "Frm_TestShape MyWord(0)"
    QRectF box;
    course::FontSpec font;
    bool wordWrap = true;
    int alignment = Qt::AlignCenter;
    bool rightToLeft = false;
    QString text;
};

// Where the glyphs land, laid out as the stage lays them out (TextLayout.h), in design
// pixels.
QRectF inkOf(const ShownText& shown);
// Empty when the text fits its box; else what is wrong, with the rectangles.
QString textProblem(const ShownText& shown);

// A widget place a panel stands behind, in design pixels.
struct PanelPlace {
    QString name; // "Frm_TestWord labelword(3)"
    QRect rect;
};
// A panel as the builder draws it (its drawn outline), with the places it serves.
struct Panel {
    QRect rect;
    std::vector<PanelPlace> places;
};
struct SkinLayout {
    QString file;
    QRect title; // the banner; empty for none
    std::vector<Panel> panels;
};
inline constexpr QRect kScreen{0, 0, 800, 600};

// Every rule a skin breaks, one message each.
QStringList skinProblems(const SkinLayout& skin);

QString describe(const QRectF& r);

// The skins of the sample course as the builder draws them (Skins.cpp), from the tables in
// dataDir.
std::vector<SkinLayout> sampleSkinLayouts(const QString& dataDir);

} // namespace layout
