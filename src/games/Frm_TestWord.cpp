/*
 * Runs the opposites test through a QuizCycle. The constructor hands the cycle this screen's
 * fillQuestion, so each question the cycle asks reads section Qn of the TestWord bank into four
 * labels. A click on one of the three candidates reaches judge, which reports right or wrong to
 * the cycle; the cycle counts it and asks the next question. onLoad opens the cycle, and skin
 * presses such as exit and new question are passed on to it.
 */
#include "games/Frm_TestWord.h"

#include "shell/content/IniFile.h"
#include "shell/screens/Navigator.h"

namespace course {

COURSE_REGISTER_SCREEN(Frm_TestWord);

namespace {
const QString kWords = QStringLiteral("labelword");
// labelword(0..2): the candidates; labelword(3): the word whose opposite is asked.
const QRect kWordRects[4] = {{450, 975, 3090, 1035}, {4470, 990, 3090, 1035}, {8445, 945, 3090, 1035}, {6510, 4860, 3495, 1425}};
} // namespace

Frm_TestWord::Frm_TestWord()
    : Screen(QString::fromLatin1(kName)),
      quiz_(*this, QuizSettings{QStringLiteral("Test3Word.skn"), QStringLiteral("TestWord"),
                                QStringLiteral("Data\\Sound\\games\\047.wav"), QStringLiteral("Frm_word")})
{
    // The cycle calls this for each section it reaches. Returning true every time means no bank
    // section is skipped, even one with empty keys.
    quiz_.fillQuestion = [this](const QString& section) { return fillQuestion(section); };
}

void Frm_TestWord::design(Design& d)
{
    d.array(WidgetKind::EffectLabel, kWords, 4, [this](Widget& w, int i) {
        w.geometry = kWordRects[i];
        w.font = FontSpec{QStringLiteral("Simplified Arabic"), i == 3 ? 48 : 27.75, true};
        w.foreColor = i == 3 ? QColor(128, 0, 0) : QColor(0, 0, 128);
        // Only labels 0 to 2 get a click handler; label 3 shows the asked word and cannot be
        // chosen.
        if (i < 3) // the word itself is not an answer
            w.onClick = [this](int index) { judge(index); };
    });
    quiz_.addCounters(d, QRect(3360, 6015, 795, 540), QRect(3360, 7125, 795, 540));
    Widget& prompt = d.add(WidgetKind::EffectLabel, QStringLiteral("FXLabel1"), -1, QRect(465, 2925, 1890, 1665));
    prompt.setCaption(QStringLiteral("اختر عكس هذه الكلمة"));
    prompt.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
    prompt.foreColor = QColor(0, 0, 128);
}

void Frm_TestWord::onLoad() { quiz_.open(); }

void Frm_TestWord::onSkinPress(const QString& element) { quiz_.onSkinPress(element); }

bool Frm_TestWord::fillQuestion(const QString& section)
{
    // The candidates stay hidden while their captions are written and rotated, and their old tags
    // are cleared.
    for (int i = 0; i < 3; ++i) {
        w(kWords, i).visible = false;
        w(kWords, i).tag.clear();
    }
    const auto value = [&](const char* key) { return ReadIniString(section, QString::fromLatin1(key), quiz_.BankPath); };
    w(kWords, 0).setCaption(value("A2"));
    w(kWords, 1).setCaption(value("A3"));
    w(kWords, 2).setCaption(value("A4"));
    w(kWords, 3).setCaption(value("A1"));
    // The right answer, A2, is kept as the tag of the asked word, because the rotation below moves
    // A2 out of slot 0.
    w(kWords, 3).tag = value("A2");
    // The rotation reseeds and shifts by (k + 1) mod 3. With a shift of 1, slot 0 takes slot 1's
    // caption and tag, slot 1 takes slot 2's, and slot 2 takes A2.
    RotateAnswers({{&w(kWords, 0)}, {&w(kWords, 1)}, {&w(kWords, 2)}}, AnswerProperty::Caption | AnswerProperty::Tag);
    for (int i = 0; i < 3; ++i)
        w(kWords, i).visible = true;
    return true;
}

void Frm_TestWord::judge(int index)
{
    // The clicked text is compared with the right one: a wrong word spelled like the
    // opposite counts as right.
    quiz_.answer(w(kWords, index).caption() == w(kWords, 3).tag);
}

} // namespace course
