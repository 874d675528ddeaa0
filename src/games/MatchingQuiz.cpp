// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/MatchingQuiz.h"

#include "shell/design/DesignPicture.h"

namespace course {

namespace {
const QString kPictures = QStringLiteral("AniGIF1");
const QString kAnswers = QStringLiteral("labelansuer");
const QString kWords = QStringLiteral("labelword");
} // namespace

MatchingQuiz::MatchingQuiz(const MatchingRow& row) : QuizScreen(row.quiz), row_(row) {}

void MatchingQuiz::designQuestion(Design& d)
{
    // Each picture takes drops; its array index tells dropOn which answer label to fill.
    d.array(WidgetKind::AnimatedPicture, kPictures, 3, [this](Widget& w, int i) {
        w.geometry = facts().place(kPictures, i);
        w.onDrop = [this](int index, Widget& source, double, double) { dropOn(index, source); };
    });
    // Answer label i sits under picture i. Its caption being empty is how dropOn tells that the
    // picture is still free.
    d.array(WidgetKind::EffectLabel, kAnswers, 3, [this](Widget& w, int i) {
        w.geometry = facts().place(kAnswers, i);
        w.font = FontSpec{QStringLiteral("Arabic Transparent"), 18, true};
        w.foreColor = QColor(128, 0, 0);
        w.visible = false;
    });
    d.array(WidgetKind::EffectLabel, kWords, 3, [this](Widget& w, int i) {
        w.geometry = facts().place(kWords, i);
        w.font = FontSpec{row_.wordFace, row_.wordSize, true};
        w.foreColor = QColor(0, 0, 128);
        // The words drag themselves; the dropped widget reaches the picture's onDrop as the
        // source.
        w.dragAutomatic = true;
        w.dragIcon = DesignPicture(QStringLiteral("drag-icon"));
    });
}

bool MatchingQuiz::fillQuestion(const QString& section)
{
    // A section with any empty word returns false, so the cycle moves on to the next section.
    const QString words[3] = {bankValue(section, "A1"), bankValue(section, "A2"), bankValue(section, "A3")};
    for (const QString& word : words)
        if (word.isEmpty())
            return false; // a word with no text could be neither seen nor dragged
    for (int i = 0; i < 3; ++i)
        w(kAnswers, i).visible = false;
    // These captions must be cleared, or dropOn would refuse every picture the last question
    // filled.
    for (int i = 0; i < 3; ++i)
        w(kAnswers, i).setCaption(QString());
    for (int i = 0; i < 3; ++i)
        w(kWords, i).visible = false;
    for (int i = 0; i < 3; ++i)
        w(kPictures, i).visible = false;
    // Picture i and word i start with the same word. The two separate rotations below then usually
    // leave them in different orders.
    for (int i = 0; i < 3; ++i) {
        w(kPictures, i).tag = words[i];
        w(kWords, i).tag = words[i];
    }
    // Two independent draws, no reseeding: pictures first, then words.
    RotateAnswers(AnswerSlots(*this, kPictures), AnswerProperty::Tag, false);
    // The rotation can differ from the pictures' one, since the generator is not reseeded in
    // between.
    RotateAnswers(AnswerSlots(*this, kWords), AnswerProperty::Tag, false);
    for (int i = 0; i < 3; ++i) {
        w(kWords, i).setCaption(w(kWords, i).tag);
        // Each picture file is named by its tag plus ".gif", so the image follows the shuffled
        // tag.
        LoadQuizPicture(w(kPictures, i), quiz_.bankFile(w(kPictures, i).tag + QStringLiteral(".gif")));
    }
    for (int i = 0; i < 3; ++i)
        w(kPictures, i).visible = true;
    for (int i = 0; i < 3; ++i)
        w(kWords, i).visible = true;
    return true;
}

void MatchingQuiz::dropOn(int picture, const Widget& source)
{
    // Only a word still in its row can be placed, and only on a picture without a word.
    if (source.name != kWords || !source.visible || picture < 0 || picture > 2)
        return;
    Widget& answer = w(kAnswers, picture);
    if (!answer.caption().isEmpty())
        return;
    answer.setCaption(source.caption());
    answer.visible = true;
    // Hiding the dragged word keeps it from being dropped twice, and it is what checkPlacement
    // counts.
    w(kWords, source.index).visible = false;
    checkPlacement();
}

void MatchingQuiz::checkPlacement()
{
    for (int i = 0; i < 3; ++i)
        if (w(kWords, i).visible)
            return; // not finished
    // The question is right only if each picture's tag equals the word placed under it. One
    // mismatch counts the whole question as a single wrong answer.
    bool right = true;
    for (int i = 0; i < 3 && right; ++i)
        right = w(kPictures, i).tag == w(kAnswers, i).caption();
    quiz_.answer(right);
}

} // namespace course
