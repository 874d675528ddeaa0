#include "arithmetic/ArithmeticLesson.h"

#include "arithmetic/EquationWidgets.h"
#include "arithmetic/KeypadKey.h"
#include "shell/content/NumberText.h"
#include "shell/screens/Globals.h"
#include "shell/screens/LessonButtons.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/VoiceRecorder.h"

namespace course {

COURSE_REGISTER_SCREEN(Frm_Addtion);
COURSE_REGISTER_SCREEN(Frm_AdditionMin);

namespace {
const QString kSecond = QStringLiteral("Num1");
const QString kFirst = QStringLiteral("Num2");
const QString kResult = QStringLiteral("Num3");
const QString kFrames = QStringLiteral("Picture2");
} // namespace

Frm_Addtion::Frm_Addtion()
    : ArithmeticLesson(kName, {false, QStringLiteral("EAddtion.skn"), QStringLiteral("HAddtion.skn"),
                               QStringLiteral("Data\\SOUND\\Addtion\\+\\"), QStringLiteral("Mins"),
                               QStringLiteral("Frm_AdditionMin"), QStringLiteral("FRm_TestAddtion")})
{
}

Frm_AdditionMin::Frm_AdditionMin()
    : ArithmeticLesson(kName, {true, QStringLiteral("-EAddtion.skn"), QStringLiteral("-HAddtion.skn"),
                               QStringLiteral("Data\\SOUND\\Addtion\\-\\"), QStringLiteral("Plus"),
                               QStringLiteral("Frm_Addtion"), QStringLiteral("Frm_TestAddtionMin")})
{
}

ArithmeticLesson::ArithmeticLesson(const char* name, ArithmeticLessonRow row)
    : Screen(QString::fromLatin1(name)), row_(std::move(row))
{
}

void ArithmeticLesson::design(Design& d)
{
    const FontSpec font{QStringLiteral("Simplified Arabic"), 54.75, true};
    AddEquationWidgets(d, EquationLook{font, font, Qt::black, QColor(0, 128, 0)});
    AddRecorderWidgets(d, *this);
}

void ArithmeticLesson::onLoad()
{
    ApplySkin(skin(), row_.westernSkin, *this);
    PlayAfterCurrent(DataRoot + QStringLiteral("Data\\SOUND\\Addtion\\001.wav"));
    RecorderState = 1;
    for (int i = 0; i < 3; ++i)
        w(kFrames, i).backColor = QColor(255, 239, 249);
}

void ArithmeticLesson::enterKey(int n)
{
    if (n >= 10) {
        StopSound();
        w(kFirst).setCaption(NumberToText(n - 10));
        // Subtraction starts the second operand again, so the difference cannot go below 0.
        if (row_.subtraction)
            w(kSecond).setCaption(QStringLiteral("0"));
        return;
    }
    // A second operand larger than the first is refused, without even a stop of the sound.
    if (row_.subtraction && LabelNumber(*this, kFirst) < n)
        return;
    StopSound();
    w(kSecond).setCaption(NumberToText(n));
}

void ArithmeticLesson::showResult()
{
    StopSound();
    const qint64 second = LabelNumber(*this, kSecond), first = LabelNumber(*this, kFirst);
    w(kResult).setCaption(NumberToText(row_.subtraction ? first - second : first + second));
    PlayAfterCurrent(DataRoot + row_.folder + NumberToText(first) + QStringLiteral("-") + NumberToText(second) + QStringLiteral(".wav"));
}

void ArithmeticLesson::setDigitStyle(bool indic)
{
    // The skin is applied again even when the style is already on show.
    ApplySkin(skin(), indic ? row_.indicSkin : row_.westernSkin, *this);
    for (const QString& label : {kSecond, kFirst, kResult})
        w(label).rightToLeft = indic;
}

void ArithmeticLesson::onSkinPress(const QString& element)
{
    if (const auto key = KeypadKey(element)) {
        enterKey(*key);
    } else if (element == QLatin1String("ButNumType1")) {
        setDigitStyle(true);
    } else if (element == QLatin1String("ButNumType2")) {
        setDigitStyle(false);
    } else if (element == QLatin1String("=")) {
        showResult();
    } else if (element == row_.otherButton) {
        // The sound that plays goes on into the other lesson.
        if (ShowScreenNamed(row_.otherScreen))
            UnloadScreen(*this);
    } else {
        HandleLessonButton(*this, element, row_.testScreen, RecorderState, StopFirst::Yes);
    }
}

} // namespace course
