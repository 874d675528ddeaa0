/*
 * Moves a yellow hover highlight among the elements of a labelled array on a screen.
 * HoverHighlight gives the yellow to one element and returns every other yellow element to the
 * caller's rest colour; HoverHighlightBackground returns all of them to it.
 */
#include "shell/HoverHighlight.h"

#include "shell/Screen.h"

namespace course {

namespace {
template <class Fn>
void forEachElement(Screen& screen, const QString& labels, Fn fn)
{
    // Indices run from 0 to arrayCount - 1; any index for which find returns null is skipped.
    const int n = screen.arrayCount(labels);
    for (int i = 0; i < n; ++i)
        if (Widget* w = screen.find(labels, i))
            fn(*w);
}
} // namespace

void HoverHighlight(Screen& screen, const QString& labels, int index, const QColor& restAfterLabel)
{
    Widget* target = screen.find(labels, index);
    // A missing element, or one already yellow, leaves every colour unchanged.
    if (!target || target->highlightColor == kHighlightYellow)
        return;
    forEachElement(screen, labels, [&](Widget& w) {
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
