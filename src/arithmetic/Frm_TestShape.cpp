#include "arithmetic/Frm_TestShape.h"

#include "shell/content/IniFile.h"
#include "shell/content/NumberText.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/screens/SharedRandom.h"
#include "shell/sound/SoundEffects.h"
#include "shell/stage/ArabicText.h"

namespace course {

COURSE_REGISTER_SCREEN(Frm_TestShape);

// Layout (twips: left, top, width, height), on the panels the skin leaves below the shapes:
//
//   MyWord(0)      name of the shape asked for   3000, 5700, 6000, 1800
//   FXLabel1       the instruction               9150, 6000, 2550, 1050
//   true_ansuer    right answers                  450, 5880,  900,  600
//   false_ansuer   wrong answers                  450, 6840,  900,  600

namespace {
const QString kMyWord = QStringLiteral("MyWord");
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
    : Screen(QString::fromLatin1(kName)),
      quiz_(*this, QuizSettings{QStringLiteral("TestShapes.skn"), QString(), QStringLiteral("Data\\Sound\\games\\391.wav"),
                                QStringLiteral("Frm_Shape"), {}, {}, {}, {}})
{
}

void Frm_TestShape::design(Design& d)
{
    Widget& name = d.add(WidgetKind::EffectLabel, kMyWord, 0, QRect(3000, 5700, 6000, 1800));
    name.font = FontSpec{QStringLiteral("Simplified Arabic"), 69.75, true};
    Widget& instruction = d.add(WidgetKind::EffectLabel, QStringLiteral("FXLabel1"), -1, QRect(9150, 6000, 2550, 1050));
    instruction.setCaption(QStringLiteral("اختر الشكل الصحيح"));
    instruction.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
    instruction.foreColor = QColor(255, 255, 255); // the skin's panels here are dark
    quiz_.addCounters(d, QRect(450, 5880, 900, 600), QRect(450, 6840, 900, 600));
}

void Frm_TestShape::onLoad()
{
    ApplySkin(skin(), QStringLiteral("TestShapes.skn"), *this);
    StyleArabicLabel(w(kMyWord, 0), 75, true, QColor(255, 255, 0));
    for (const char* counter : {"true_ansuer", "false_ansuer"})
        w(QString::fromLatin1(counter)).foreColor = QColor(255, 255, 255);
    // The first name is on show before the prompt asks for it.
    NewShapeQuestion();
    PlayAfterCurrent(DataRoot + quiz_.settings().promptSound);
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
