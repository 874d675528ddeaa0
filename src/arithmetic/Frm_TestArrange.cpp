#include "arithmetic/Frm_TestArrange.h"

#include "shell/content/IniFile.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"

namespace course {

COURSE_REGISTER_SCREEN(Frm_TestArrange);

namespace {
const QString kWords = QStringLiteral("labelword");
const QString kFrames = QStringLiteral("Picture1");
const QString kPicture = QStringLiteral("AniGIF1");
// The three frames in one row, index 0 on the left; each word fills its frame.
const QRect kFrameRects[3] = {{825, 810, 2340, 1350}, {4860, 810, 2340, 1350}, {8865, 810, 2340, 1350}};
} // namespace

Frm_TestArrange::Frm_TestArrange()
    : Screen(QString::fromLatin1(kName)),
      quiz_(*this, QuizSettings{QStringLiteral("TestArrange.skn"), QStringLiteral("TestArrange"),
                                QStringLiteral("Data\\Sound\\games\\000.wav"), QStringLiteral("Frm_Arrange"), {}, {}, {}, {}})
{
    quiz_.fillQuestion = [this](const QString& section) { return fillQuestion(section); };
}

void Frm_TestArrange::design(Design& d)
{
    d.array(WidgetKind::PictureBox, kFrames, 3, [](Widget& w, int i) { w.geometry = kFrameRects[i]; });
    d.array(WidgetKind::PlainLabel, kWords, 3, [this](Widget& w, int i) {
        w.geometry = kFrameRects[i];
        w.font = FontSpec{QStringLiteral("Simplified Arabic"), 48, true};
        w.foreColor = QColor(0, 0, 128);
        w.onClick = [this](int index) { judge(index); };
    });
    d.add(WidgetKind::AnimatedPicture, kPicture, -1, QRect(6525, 4845, 3525, 1470));
    quiz_.addCounters(d, QRect(3345, 6030, 795, 540), QRect(3345, 7140, 795, 540));
    Widget& instruction = d.add(WidgetKind::EffectLabel, QStringLiteral("FXLabel1"), -1, QRect(375, 3030, 1980, 1635));
    instruction.setCaption(QStringLiteral("اختر الإجابة الصحيحة"));
    instruction.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
    instruction.foreColor = QColor(0, 0, 128);
}

void Frm_TestArrange::onLoad() { quiz_.open(); }

void Frm_TestArrange::onSkinPress(const QString& element) { quiz_.onSkinPress(element); }

bool Frm_TestArrange::fillQuestion(const QString& section)
{
    const auto value = [&](const char* key) { return ReadIniString(section, QString::fromLatin1(key), quiz_.BankPath); };
    const QString right = value("A1");
    if (right.isEmpty())
        return false; // no right word: nothing to ask
    for (int i = 0; i < 3; ++i) {
        w(kWords, i).visible = false;
        w(kWords, i).tag.clear();
    }
    Widget& picture = w(kPicture);
    picture.visible = false;
    // Only the right word carries a tag.
    w(kWords, 0).tag = right;
    w(kWords, 0).setCaption(right);
    w(kWords, 1).setCaption(value("A2"));
    w(kWords, 2).setCaption(value("A3"));
    // A missing picture leaves the frame empty, never the picture of the last question.
    picture.setPicture(LoadPicture(DataRoot + QStringLiteral("Data\\Games\\TestArrange\\") + right + QStringLiteral(".gif")));
    picture.startAnimation();
    RotateAnswers({{&w(kWords, 0)}, {&w(kWords, 1)}, {&w(kWords, 2)}}, AnswerProperty::Caption | AnswerProperty::Tag);
    for (int i = 0; i < 3; ++i)
        w(kWords, i).visible = true;
    picture.visible = true;
    return true;
}

void Frm_TestArrange::judge(int index)
{
    // Only the tagged word is right: a wrong word spelled like the right one stays wrong.
    const Widget& answer = w(kWords, index);
    quiz_.answer(!answer.tag.isEmpty() && answer.tag == answer.caption());
}

} // namespace course
