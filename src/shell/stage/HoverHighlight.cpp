// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/HoverHighlight.h"

#include "shell/screens/Screen.h"

#include <algorithm>
#include <vector>

namespace course {

namespace {
// Every loaded element of the array, in index order (elements may have gaps).
template <class Fn>
void forEachElement(Screen& screen, const QString& labels, Fn fn)
{
    // Collects only array elements (index 0 or more) with this name, then sorts them so that fn
    // sees them in index order even where indexes skip.
    std::vector<Widget*> elements;
    for (Widget* w : screen.widgets())
        if (w->name == labels && w->index >= 0)
            elements.push_back(w);
    std::sort(elements.begin(), elements.end(), [](Widget* a, Widget* b) { return a->index < b->index; });
    for (Widget* w : elements)
        fn(*w);
}
} // namespace

void HoverHighlight(Screen& screen, const QString& labels, int index, const QColor& restAfterLabel)
{
    Widget* target = screen.find(labels, index);
    // Nothing changes when the label is not loaded or is already yellow, so repeated hover events
    // over one label leave the other labels alone.
    if (!target || target->highlightColor == kHighlightYellow)
        return;
    forEachElement(screen, labels, [&](Widget& w) {
        // Only a yellow element takes the rest colour; elements in any other colour keep it.
        if (w.highlightColor == kHighlightYellow)
            w.highlightColor = restAfterLabel;
    });
    target->highlightColor = kHighlightYellow;
}

void HoverHighlightBackground(Screen& screen, const QString& labels, const QColor& restAfterBackground)
{
    forEachElement(screen, labels, [&](Widget& w) {
        if (w.highlightColor == kHighlightYellow)
            w.highlightColor = restAfterBackground;
    });
}

} // namespace course
