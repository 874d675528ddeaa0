// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/PicturesQuiz.h"

namespace course {

namespace {
const QString kWord = QStringLiteral("labelword");
const QString kPictures = QStringLiteral("AniGIF1");

} // namespace

PicturesQuiz::PicturesQuiz(const PicturesRow& row) : QuizScreen(row.quiz), row_(row) {}

void PicturesQuiz::designQuestion(Design& d)
{
    Widget& word = d.add(WidgetKind::EffectLabel, kWord, -1, facts().place(kWord));
    word.font = FontSpec{QStringLiteral("Simplified Arabic"), row_.wordSize, true};
    word.foreColor = QColor(128, 0, 0);
    d.array(WidgetKind::AnimatedPicture, kPictures, 3, [this](Widget& w, int i) {
        w.geometry = facts().place(kPictures, i);
        w.onClick = [this](int index) { judge(index); };
    });
}

bool PicturesQuiz::fillQuestion(const QString& section)
{
    const QString right = bankValue(section, "A1");
    if (right.isEmpty())
        return false; // no right answer: nothing to ask
    Widget& word = w(kWord);
    for (int i = 0; i < 3; ++i) {
        w(kPictures, i).visible = false;
        w(kPictures, i).tag.clear();
    }
    word.visible = false;
    word.tag.clear();
    word.setCaption(right);
    word.tag = right;
    const char* keys[3] = {"A1", "A2", "A3"};
    for (int i = 0; i < 3; ++i)
        w(kPictures, i).tag = bankValue(section, keys[i]);
    RotateAnswers(AnswerSlots(*this, kPictures), AnswerProperty::Tag);
    // Loaded after the shuffle, so each picture follows its tag.
    for (int i = 0; i < 3; ++i)
        LoadQuizPicture(w(kPictures, i), quiz_.bankFile(w(kPictures, i).tag + QStringLiteral(".gif")));
    for (int i = 0; i < 3; ++i)
        w(kPictures, i).visible = true;
    word.visible = true;
    return true;
}

void PicturesQuiz::judge(int index)
{
    // Tags are compared: a wrong answer spelled like the right one also counts as right.
    quiz_.answer(w(kPictures, index).tag == w(kWord).tag);
}

} // namespace course
