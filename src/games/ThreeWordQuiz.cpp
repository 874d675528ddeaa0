// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/ThreeWordQuiz.h"

#include "platform/Logging.h"

namespace course {

namespace {
const QString kWords = QStringLiteral("labelword");
const QString kPicture = QStringLiteral("AniGIF1");
const QString kFrames = QStringLiteral("Picture1"); // the word frames, or the clock picture
} // namespace

ThreeWordQuiz::ThreeWordQuiz(const ThreeWordRow& row) : QuizScreen(row.quiz), row_(row) {}

void ThreeWordQuiz::designQuestion(Design& d)
{
    const bool opposites = row_.kind == ThreeWordRow::Opposites;
    if (row_.framed)
        d.array(WidgetKind::PictureBox, kFrames, 3, [this](Widget& w, int i) { w.geometry = facts().place(kFrames, i); });
    const WidgetKind words = row_.framed ? WidgetKind::PlainLabel : WidgetKind::EffectLabel;
    d.array(words, kWords, opposites ? 4 : 3, [this](Widget& w, int i) {
        w.geometry = facts().place(row_.framed ? kFrames : kWords, i);
        const bool theWord = i == 3;
        w.font = FontSpec{QStringLiteral("Simplified Arabic"), theWord ? row_.wordSize : row_.answerSize, true};
        if (row_.kind != ThreeWordRow::ClockByNumber)
            w.foreColor = theWord ? QColor(128, 0, 0) : QColor(0, 0, 128);
        if (!theWord) // the word itself is not an answer
            w.onClick = [this](int index) { judge(index); };
    });
    if (row_.kind == ThreeWordRow::PictureAndWords)
        d.add(WidgetKind::AnimatedPicture, kPicture, -1, facts().place(kPicture));
    if (row_.kind == ThreeWordRow::ClockByNumber)
        d.add(WidgetKind::EffectImage, kFrames, -1, facts().place(kFrames));
}

bool ThreeWordQuiz::fillQuestion(const QString& section)
{
    switch (row_.kind) {
    case ThreeWordRow::Opposites:
        return fillOpposites(section);
    case ThreeWordRow::ClockByNumber:
        return fillClock(section);
    case ThreeWordRow::PictureAndWords:
        break;
    }
    return fillPictureAndWords(section);
}

void ThreeWordQuiz::hideAnswers()
{
    for (int i = 0; i < 3; ++i) {
        w(kWords, i).visible = false;
        w(kWords, i).tag.clear();
    }
}

void ThreeWordQuiz::showAnswers()
{
    for (int i = 0; i < 3; ++i)
        w(kWords, i).visible = true;
}

void ThreeWordQuiz::rotateAnswers()
{
    RotateAnswers(AnswerSlots(*this, kWords), AnswerProperty::Caption | AnswerProperty::Tag);
}

void ThreeWordQuiz::fillAnswers(const QString& right, const QString& second, const QString& third)
{
    w(kWords, 0).tag = right; // only the right word carries a tag
    w(kWords, 0).setCaption(right);
    w(kWords, 1).setCaption(second);
    w(kWords, 2).setCaption(third);
}

bool ThreeWordQuiz::fillPictureAndWords(const QString& section)
{
    const QString right = bankValue(section, "A1");
    if (right.isEmpty())
        return false; // no right word: nothing to ask
    hideAnswers();
    Widget& picture = w(kPicture);
    picture.visible = false;
    fillAnswers(right, bankValue(section, "A2"), bankValue(section, "A3"));
    LoadQuizPicture(picture, quiz_.bankFile(right + QStringLiteral(".gif")));
    rotateAnswers();
    showAnswers();
    picture.visible = true;
    return true;
}

bool ThreeWordQuiz::fillClock(const QString& section)
{
    // The picture is the question: without it the times cannot be judged by the child,
    // and the clock of the previous question must not be asked about again.
    const QString number = section.mid(1);
    Picture clock = LoadPicture(quiz_.bankFile(number + QStringLiteral(".jpg")));
    if (!clock) {
        qCInfo(lcContent) << facts().name << "no picture for question" << number << "- skipped";
        return false;
    }
    hideAnswers();
    fillAnswers(bankValue(section, "A1"), bankValue(section, "A2"), bankValue(section, "A3"));
    w(kFrames).setPicture(std::move(clock)); // changes in place, never hidden
    rotateAnswers();
    showAnswers();
    return true;
}

bool ThreeWordQuiz::fillOpposites(const QString& section)
{
    const QString opposite = bankValue(section, "A2");
    if (opposite.isEmpty())
        return false; // no opposite: nothing to ask
    hideAnswers();
    w(kWords, 0).setCaption(opposite);
    w(kWords, 1).setCaption(bankValue(section, "A3"));
    w(kWords, 2).setCaption(bankValue(section, "A4"));
    w(kWords, 3).setCaption(bankValue(section, "A1"));
    w(kWords, 3).tag = opposite;
    rotateAnswers();
    showAnswers();
    return true;
}

void ThreeWordQuiz::judge(int index)
{
    const Widget& answer = w(kWords, index);
    switch (row_.kind) {
    case ThreeWordRow::Opposites:
        // The clicked text is compared with the opposite, so an equal text is right.
        quiz_.answer(answer.caption() == w(kWords, 3).tag);
        return;
    case ThreeWordRow::ClockByNumber:
        quiz_.answer(answer.tag == answer.caption());
        return;
    case ThreeWordRow::PictureAndWords:
        break;
    }
    // Only the tagged label is right, whatever the other texts say.
    quiz_.answer(CarriesRightAnswer(answer));
}

} // namespace course
