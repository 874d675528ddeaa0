#include "arithmetic/EquationWidgets.h"

#include "shell/content/NumberText.h"
#include "shell/screens/Screen.h"

namespace course {

namespace {
// Twips: the frames sit on the panels the skins draw for them.
const QRect kLeft(2700, 1350, 2250, 1800), kRight(7050, 1350, 2250, 1800), kBelow(4875, 4350, 2250, 1800);
} // namespace

void AddEquationWidgets(Design& d, const EquationLook& look)
{
    // Frames first: they are drawn under their labels.
    const QRect frames[3] = {kLeft, kRight, kBelow};
    d.array(WidgetKind::PictureBox, QStringLiteral("Picture2"), 3, [&](Widget& frame, int i) {
        frame.geometry = frames[i];
        frame.backColor = Qt::white;
    });
    const struct {
        const char* name;
        QRect place;
        bool result;
    } labels[] = {{"Num1", kLeft, false}, {"Num2", kRight, false}, {"Num3", kBelow, true}};
    for (const auto& l : labels) {
        Widget& label = d.add(WidgetKind::PlainLabel, QString::fromLatin1(l.name), -1, l.place);
        label.setCaption(QStringLiteral("1"));
        label.font = l.result ? look.resultFont : look.operandFont;
        label.foreColor = l.result ? look.resultColour : look.operandColour;
        label.wordWrap = false;
    }
}

qint16 LabelNumber(Screen& s, const QString& label) { return Int16FromText(s.w(label).caption()); }

} // namespace course
