// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/PrayerQuiz.h"

namespace course {

namespace {
const QString kQuestion = QStringLiteral("MyLabel");
const QString kPicture = QStringLiteral("Picture1");
const QString kAnswers = QStringLiteral("labelword");

} // namespace

PrayerQuiz::PrayerQuiz(const PrayerRow& row) : QuizScreen(row.quiz) {}

void PrayerQuiz::designQuestion(Design& d)
{
    Widget& question = d.add(WidgetKind::EffectLabel, kQuestion, -1, facts().place(kQuestion));
    question.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
    question.foreColor = QColor(128, 0, 0);
    d.add(WidgetKind::EffectImage, kPicture, -1, facts().place(kPicture));
    d.array(WidgetKind::EffectLabel, kAnswers, 3, [this](Widget& w, int i) {
        w.geometry = facts().place(kAnswers, i);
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
