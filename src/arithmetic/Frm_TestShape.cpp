// SPDX-License-Identifier: GPL-3.0-or-later
#include "arithmetic/Frm_TestShape.h"

#include "shell/content/IniFile.h"
#include "shell/content/NumberText.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/screens/SharedRandom.h"
#include "shell/sound/SoundEffects.h"
#include "shell/stage/ArabicText.h"

namespace course {


// Layout: the places of Frm_TestShapeFacts.h, on the panels the skin leaves below the shapes.

namespace {
const QString kMyWord = QStringLiteral("MyWord");
const QString kInstruction = QStringLiteral("FXLabel1");
constexpr int kShapes = 7;

// K for an element "ShK" with K from 1 to 7, else 0.
int shapeNumber(const QString& element)
{
    for (int k = 1; k <= kShapes; ++k)
        if (element == QStringLiteral("Sh") + NumberToText(k))
            return k;
    return 0;
}
} // namespace

Frm_TestShape::Frm_TestShape()
    : Screen(facts::Frm_TestShape),
      quiz_(*this, facts())
{
}

void Frm_TestShape::design(Design& d)
{
    Widget& name = d.add(WidgetKind::EffectLabel, kMyWord, 0, facts().place(kMyWord, 0));
    name.font = FontSpec{QStringLiteral("Simplified Arabic"), 69.75, true};
    Widget& instruction = d.add(WidgetKind::EffectLabel, kInstruction, -1, facts().place(kInstruction));
    instruction.setCaption(QStringLiteral("اختر الشكل الصحيح"));
    instruction.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
    instruction.foreColor = QColor(255, 255, 255); // the skin's panels here are dark
    quiz_.addCounters(d);
}

void Frm_TestShape::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
    StyleArabicLabel(w(kMyWord, 0), 75, true, QColor(255, 255, 0));
    for (const char* counter : {"true_ansuer", "false_ansuer"})
        w(QString::fromLatin1(counter)).foreColor = QColor(255, 255, 255);
    // The first name is on show before the prompt asks for it.
    NewShapeQuestion();
    PlayAfterCurrent(DataRoot + facts().promptSound);
}

void Frm_TestShape::onSkinPress(const QString& element)
{
    if (const int k = shapeNumber(element)) {
        // Every press on a shape counts and moves on: there is no second try.
        if (k == TargetShape)
            quiz_.countRight();
        else
            quiz_.countWrong();
        if (isLoaded())
            NewShapeQuestion();
        return;
    }
    if (element == QLatin1String("ButExit"))
        quiz_.leave();
}

void Frm_TestShape::NewShapeQuestion()
{
    ReseedRandom();
    do
        TargetShape = qint16(RandomInt(1, kShapes));
    while (TargetShape == 0);
    const QString section = QStringLiteral("Sh") + NumberToText(TargetShape);
    w(kMyWord, 0).setCaption(ReadIniString(section, QStringLiteral("Word"), DataRoot + QStringLiteral("Data\\Games\\TestShape\\Shape.Ved")));
}

} // namespace course
