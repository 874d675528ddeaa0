// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A soft glow around text, drawn behind it: the glyphs' shapes blurred, at most `strength`
// opaque anywhere. Even where the halos of a letter and its dots meet in the gap between
// them it stays short of the full colour, so the crisp text drawn over it keeps every dot
// apart and the word never merges into a blob.
#include <QColor>

class QPainter;
class QPainterPath;

namespace course {

// `glyphs` in the painter's current coordinates; `reach`: how far the glow spreads beyond
// them, in the same units; `strength`: its opacity next to the glyphs (0 to 1).
void paintTextGlow(QPainter& p, const QPainterPath& glyphs, const QColor& colour, double reach, double strength);

} // namespace course
