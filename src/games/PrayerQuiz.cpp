#include "games/PrayerQuiz.h"

namespace course {

namespace {
const QString kQuestion = QStringLiteral("MyLabel");
const QString kPicture = QStringLiteral("Picture1");
const QString kAnswers = QStringLiteral("labelword");

// Places are twips: left, top, width, height.
const PrayerRow kRows[] = {
    {{"Frm_Test3Elsla",
      {"TestOfElsala.skn", "Gelsla", "Data\\Sound\\games\\000.wav", "Frm_elsla", QStringLiteral("اختر الإجابة الصحيحة"),
       {315, 660, 2280, 1470}, {7080, 345, 795, 540}, {3930, 345, 795, 540}}},
     {6060, 2355, 2715, 3150},
     {3015, 2295, 2865, 3300},
     {{2535, 6990, 1770, 975}, {4980, 6990, 1770, 975}, {7680, 6990, 1770, 975}}},
};
const bool registered = RegisterQuizRows<PrayerQuiz>(kRows);
} // namespace

PrayerQuiz::PrayerQuiz(const PrayerRow& row) : QuizScreen(QString::fromLatin1(row.quiz.name), row.quiz.settings), row_(row) {}

void PrayerQuiz::designQuestion(Design& d)
{
    Widget& question = d.add(WidgetKind::EffectLabel, kQuestion, -1, row_.question);
    question.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
    question.foreColor = QColor(128, 0, 0);
    Widget& picture = d.add(WidgetKind::EffectImage, kPicture, -1, row_.picture);
    picture.onNotify = [this](int) { w(kPicture).effect = false; };
    d.array(WidgetKind::EffectLabel, kAnswers, 3, [this](Widget& w, int i) {
        w.geometry = row_.answers[i];
        w.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
        w.foreColor = QColor(0, 0, 128);
        w.onClick = [this](int index) { judge(index); };
    });
}

bool PrayerQuiz::fillQuestion(const QString& section)
{
    const QString right = bankValue(section, "A1");
    if (right.isEmpty())
        return false; // no right answer: nothing to ask
    for (int i = 0; i < 3; ++i) {
        w(kAnswers, i).visible = false;
        w(kAnswers, i).tag.clear();
    }
    w(kAnswers, 0).tag = right;
    w(kAnswers, 0).setCaption(right);
    w(kAnswers, 1).setCaption(bankValue(section, "A2"));
    w(kAnswers, 2).setCaption(bankValue(section, "A3"));
    // The question and its picture change in place, without being hidden. "Pic" names the
    // file with its extension: the bank decides the picture's format.
    w(kQuestion).setCaption(bankValue(section, "Q"));
    Widget& picture = w(kPicture);
    picture.effect = true;
    LoadQuizPicture(picture, quiz_.bankFile(bankValue(section, "Pic")));
    RotateAnswers(AnswerSlots(*this, kAnswers), AnswerProperty::Caption | AnswerProperty::Tag);
    for (int i = 0; i < 3; ++i)
        w(kAnswers, i).visible = true;
    return true;
}

void PrayerQuiz::judge(int index)
{
    // Only the tagged answer is right: a wrong answer spelled like it counts as wrong.
    quiz_.answer(CarriesRightAnswer(w(kAnswers, index)));
}

} // namespace course
