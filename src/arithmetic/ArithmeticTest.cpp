// SPDX-License-Identifier: GPL-3.0-or-later
#include "arithmetic/ArithmeticTest.h"

#include "arithmetic/EquationWidgets.h"
#include "shell/content/NumberText.h"
#include "shell/screens/Globals.h"
#include "shell/screens/KeyCodes.h"
#include "shell/screens/Navigator.h"
#include "shell/screens/SharedRandom.h"
#include "shell/sound/SoundEffects.h"

namespace course {


namespace {
const QString kNum1 = QStringLiteral("Num1");
const QString kNum2 = QStringLiteral("Num2");
const QString kAnswer = QStringLiteral("Text1");
const QString kFrames = QStringLiteral("Picture2");
const QString kInstruction = QStringLiteral("FXLabel1");
} // namespace

// Keeps the row for its operation and number range; the quiz helper is built from this screen and
// its facts.
ArithmeticTest::ArithmeticTest(const ArithmeticTestRow& row) : Screen(row.facts), row_(row), quiz_(*this, row.facts) {}

void ArithmeticTest::design(Design& d)
{
    // Each operand fills its frame.
    d.array(WidgetKind::PictureBox, kFrames, 2, [&](Widget& frame, int i) {
        frame.geometry = facts().place(kFrames, i);
        frame.backColor = Qt::white;
    });
    for (int i = 0; i < 2; ++i) {
        // The first pass makes Num1 and the second Num2, each placed at its frame's rectangle.
        Widget& operand = d.add(WidgetKind::PlainLabel, i == 0 ? kNum1 : kNum2, -1, facts().place(kFrames, i));
        operand.setCaption(QStringLiteral("1"));
        operand.font = FontSpec{QStringLiteral("Arabic Transparent"), 36, true};
        operand.wordWrap = false;
    }
    Widget& answer = d.add(WidgetKind::TextBox, kAnswer, -1, facts().place(kAnswer));
    answer.font = FontSpec{QStringLiteral("Simplified Arabic"), 39.75, true};
    answer.alignment = Qt::AlignCenter;
    // Enter in the answer box judges the answer, as the Butok button does.
    answer.onKeyDown = [this](int, int keyCode) {
        if (keyCode == kKeyEnter)
            judge();
    };
    Widget& instruction = d.add(WidgetKind::EffectLabel, kInstruction, -1, facts().place(kInstruction));
    instruction.setCaption(QStringLiteral("ادخل الإجابة الصحيحة ثم انقر موافق"));
    instruction.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
    // The quiz helper adds its own counter widgets to the design.
    quiz_.addCounters(d);
}

void ArithmeticTest::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
    // The first question is drawn before the prompt is queued.
    NEWq();
    PlayAfterCurrent(DataRoot + facts().promptSound);
}

void ArithmeticTest::NEWq()
{
    // The generator is reseeded before each question; both operands come from the row's range
    // lowest to highest.
    ReseedRandom();
    const auto draw = [this] { return qint64(RandomInt(row_.lowest, row_.highest)); };
    const qint64 first = draw();
    w(kNum1).setCaption(NumberToText(first));
    qint64 second = draw();
    w(kNum2).setCaption(NumberToText(second));
    // The difference is never negative: the subtrahend is drawn again until it fits.
    while (row_.operation == Operation::Subtract && second > first) {
        second = draw();
        w(kNum2).setCaption(NumberToText(second));
    }
    // The answer box is emptied for the new question.
    w(kAnswer).setText(QString());
}

// Operands are read back from the labels, so the check matches what is on screen: Add with 7 and 3
// expects 10, Multiply expects 21. An operation outside the three cases yields 0.
qint64 ArithmeticTest::expectedAnswer()
{
    const qint64 a = LabelNumber(*this, kNum1), b = LabelNumber(*this, kNum2);
    switch (row_.operation) {
    case Operation::Multiply: return a * b;
    case Operation::Add: return a + b;
    case Operation::Subtract: return a - b;
    }
    return 0;
}

void ArithmeticTest::judge()
{
    // Digits typed on an Arabic keyboard count as the digits they are.
    const double typed = NumberFromTypedText(w(kAnswer).text());
    // The typed number and the expected one are compared as doubles.
    if (typed == double(expectedAnswer()))
        quiz_.countRight();
    else
        quiz_.countWrong();
    // A verdict sound may have waited for the prompt, and the child may have left meanwhile.
    if (isLoaded())
        NEWq();
}

// Only Butok and ButExit are handled; any other skin element is ignored.
void ArithmeticTest::onSkinPress(const QString& element)
{
    if (element == QLatin1String("Butok"))
        judge();
    else if (element == QLatin1String("ButExit"))
        quiz_.leave();
}

} // namespace course
