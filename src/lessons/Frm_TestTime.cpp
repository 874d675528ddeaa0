/*
 * Runs the clock test on top of a QuizCycle, which opens the bank, handles skin presses and calls
 * back to fill each question section. Filling loads the clock picture named by the section's
 * number and writes three times from A1, A2 and A3. Only the first time gets a tag equal to its
 * caption, and caption and tag are then rotated together. A click is judged by comparing the
 * clicked label's tag with its caption.
 */
#include "lessons/Frm_TestTime.h"

#include "platform/Logging.h"
#include "shell/content/IniFile.h"
#include "shell/content/NumberText.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"

namespace course {

COURSE_REGISTER_SCREEN(Frm_TestTime);

namespace {
const QString kTimes = QStringLiteral("labelword");
const QString kClock = QStringLiteral("Picture1");
// These are the three answer labels, placed in one row from left to right.
const QRect kTimeRects[3] = {{420, 990, 3090, 1035}, {4440, 1005, 3090, 1035}, {8400, 960, 3090, 1035}};
} // namespace

Frm_TestTime::Frm_TestTime()
    : Screen(QString::fromLatin1(kName)),
      quiz_(*this, QuizSettings{QStringLiteral("Testtime.skn"), QStringLiteral("Time"),
                                QStringLiteral("Data\\Sound\\games\\001.wav"), QStringLiteral("Frm_Timer"), {}, {}, {}, {}})
{
    // QuizCycle calls this for each question section. Returning false, as happens for a missing
    // picture, skips that question.
    quiz_.fillQuestion = [this](const QString& section) { return fillQuestion(section); };
}

void Frm_TestTime::design(Design& d)
{
    d.array(WidgetKind::EffectLabel, kTimes, 3, [this](Widget& w, int i) {
        w.geometry = kTimeRects[i];
        w.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
        w.onClick = [this](int index) { judge(index); };
    });
    Widget& clock = d.add(WidgetKind::EffectImage, kClock, -1, QRect(7305, 4635, 2280, 1725));
    clock.onNotify = [this](int) { w(kClock).effect = false; };
    quiz_.addCounters(d, QRect(3360, 6030, 795, 540), QRect(3360, 7140, 795, 540));
    Widget& prompt = d.add(WidgetKind::EffectLabel, QStringLiteral("FXLabel1"), -1, QRect(300, 3315, 2565, 1065));
    prompt.setCaption(QStringLiteral("كم الساعة الأن"));
    prompt.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
}

void Frm_TestTime::onLoad() { quiz_.open(); }

void Frm_TestTime::onSkinPress(const QString& element) { quiz_.onSkinPress(element); }

bool Frm_TestTime::fillQuestion(const QString& section)
{
    // The picture is the question: without it the times cannot be judged by the child,
    // and the clock of the previous question must not be asked about again.
    const QString number = section.mid(1);
    Picture clock = LoadPicture(DataRoot + QStringLiteral("Data\\Games\\Time\\") + number + QStringLiteral(".jpg"));
    if (!clock) {
        qCInfo(lcContent) << "clock test: no picture for question" << number << "- skipped";
        return false;
    }
    // The labels are hidden and their tags cleared before filling, so a half-filled question never
    // shows and no leftover tag can make a wrong answer count as right.
    for (int i = 0; i < 3; ++i) {
        w(kTimes, i).visible = false;
        w(kTimes, i).tag.clear();
    }
    const auto value = [&](const char* key) { return ReadIniString(section, QString::fromLatin1(key), quiz_.BankPath); };
    // Only A1 gets a tag equal to its caption; the other two keep empty tags.
    w(kTimes, 0).tag = value("A1");
    w(kTimes, 0).setCaption(w(kTimes, 0).tag);
    w(kTimes, 1).setCaption(value("A2"));
    w(kTimes, 2).setCaption(value("A3"));
    w(kClock).setPicture(std::move(clock));
    // Caption and tag rotate together, so wherever A1 lands, its label's tag still matches its
    // caption.
    RotateAnswers({{&w(kTimes, 0)}, {&w(kTimes, 1)}, {&w(kTimes, 2)}}, AnswerProperty::Caption | AnswerProperty::Tag);
    for (int i = 0; i < 3; ++i)
        w(kTimes, i).visible = true;
    return true;
}

void Frm_TestTime::judge(int index)
{
    const Widget& time = w(kTimes, index);
    // A label is right exactly when its tag equals its caption, which holds only for the label now
    // carrying A1.
    quiz_.answer(time.tag == time.caption());
}

} // namespace course
