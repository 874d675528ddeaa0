// SPDX-License-Identifier: GPL-3.0-or-later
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


namespace {
// The first operand shows in label Num2 and the second in Num1.
const QString kSecond = QStringLiteral("Num1");
const QString kFirst = QStringLiteral("Num2");
const QString kResult = QStringLiteral("Num3");
const QString kFrames = QStringLiteral("Picture2");
} // namespace

ArithmeticLesson::ArithmeticLesson(const ArithmeticLessonRow& row) : Screen(row.facts), subtraction_(row.subtraction) {}

void ArithmeticLesson::design(Design& d)
{
    const FontSpec font{QStringLiteral("Simplified Arabic"), 54.75, true};
    AddEquationWidgets(d, facts(), EquationLook{font, font, Qt::black, QColor(0, 128, 0)});
    AddRecorderWidgets(d, *this);
}

void ArithmeticLesson::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
    PlayAfterCurrent(DataRoot + facts().promptSound);
    // Sets the shared recorder state to 1 and tints the three equation frames pink.
    RecorderState = 1;
    for (int i = 0; i < 3; ++i)
        w(kFrames, i).backColor = QColor(255, 239, 249);
}

// Keys 10 to 19 set the first operand: key 13 sets it to 3, and in subtraction it also resets the
// second operand to 0. Keys 0 to 9 set the second operand: with a first operand of 4 in
// subtraction, key 7 is ignored.
void ArithmeticLesson::enterKey(int n)
{
    if (n >= 10) {
        StopSound();
        w(kFirst).setCaption(NumberToText(n - 10));
        // Subtraction starts the second operand again, so the difference cannot go below 0.
        if (subtraction_)
            w(kSecond).setCaption(QStringLiteral("0"));
        return;
    }
    // A second operand larger than the first is refused, without even a stop of the sound.
    if (subtraction_ && LabelNumber(*this, kFirst) < n)
        return;
    StopSound();
    w(kSecond).setCaption(NumberToText(n));
}

// Reads both operands back from their labels. In subtraction, 7 and 3 show 4 and queue the
// recording soundFolder + "7-3.wav" after the current sound.
void ArithmeticLesson::showResult()
{
    StopSound();
    const qint64 second = LabelNumber(*this, kSecond), first = LabelNumber(*this, kFirst);
    w(kResult).setCaption(NumberToText(subtraction_ ? first - second : first + second));
    PlayAfterCurrent(DataRoot + facts().soundFolder + NumberToText(first) + QStringLiteral("-") + NumberToText(second) + QStringLiteral(".wav"));
}

// Indic digits use the first extra skin, the other style uses the main one. The three number
// labels run right to left only with Indic digits.
void ArithmeticLesson::setDigitStyle(bool indic)
{
    // The skin is applied again even when the style is already on show.
    ApplySkin(skin(), indic ? facts().moreSkinFiles.value(0) : facts().skinFile, *this);
    for (const QString& label : {kSecond, kFirst, kResult})
        w(label).rightToLeft = indic;
}

// Keypad keys are checked first, then the two digit-style buttons, "=", and the route to the other
// operation. Anything else goes to the shared lesson buttons, which stop the sound first. The
// route lookup uses the first route, and each row gives exactly one.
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
    } else if (element == facts().routes.front().first) {
        // The sound that plays goes on into the other lesson.
        HandOverTo(*this, facts().routes.front().second);
    } else {
        HandleLessonButton(*this, element, facts().testScreen, RecorderState, StopFirst::Yes);
    }
}

} // namespace course
