// SPDX-License-Identifier: GPL-3.0-or-later
#include "arithmetic/EquationWidgets.h"

#include "shell/content/NumberText.h"
#include "shell/screens/Screen.h"

namespace course {

namespace {
// The frame array's name, used both to create the frames and to look up each frame's place in the
// facts.
const QString kFrames = QStringLiteral("Picture2");
} // namespace

void AddEquationWidgets(Design& d, const ScreenFacts& facts, const EquationLook& look)
{
    // Frames first: they are drawn under their labels, which fill them.
    d.array(WidgetKind::PictureBox, kFrames, 3, [&](Widget& frame, int i) {
        // Frame i takes the place the facts list for Picture2 at index i, so the caller's facts
        // must hold three such places.
        frame.geometry = facts.place(kFrames, i);
        frame.backColor = Qt::white;
    });
    const struct {
        const char* name;
        int frame;
        bool result;
    } labels[] = {{"Num1", 0, false}, {"Num2", 1, false}, {"Num3", 2, true}};
    for (const auto& l : labels) {
        Widget& label = d.add(WidgetKind::PlainLabel, QString::fromLatin1(l.name), -1, facts.place(kFrames, l.frame));
        label.setCaption(QStringLiteral("1"));
        label.font = l.result ? look.resultFont : look.operandFont;
        label.foreColor = l.result ? look.resultColour : look.operandColour;
        label.wordWrap = false;
    }
}

// The number lives only in the label's caption, so it is parsed back from the text each time.
qint16 LabelNumber(Screen& s, const QString& label) { return Int16FromText(s.w(label).caption()); }

} // namespace course
