// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Highlighting the label under the pointer: the label the pointer is over turns yellow,
// the one that was yellow takes a rest colour.
#include <QColor>
#include <QString>

namespace course {

class Screen;

inline const QColor kHighlightYellow{255, 255, 0};

// Pointer over label `index` of the array `labels`.
void HoverHighlight(Screen& screen, const QString& labels, int index, const QColor& restAfterLabel);
// Pointer over the screen's background.
void HoverHighlightBackground(Screen& screen, const QString& labels, const QColor& restAfterBackground);

} // namespace course
