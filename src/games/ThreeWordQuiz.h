// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three-word quizzes: the child clicks the right one of three words. On the
// picture-and-words screens the right word names the picture and carries a tag; on the
// clock test the picture is named by the question's number; on the opposites test a word
// is shown and the right one is its opposite, found by comparing texts.
#include "games/QuizCycle.h"
#include "games/ThreeWordRows.h"

namespace course {

class ThreeWordQuiz : public QuizScreen {
public:
    explicit ThreeWordQuiz(const ThreeWordRow& row);
    // Judges a click on answer i (0..2): counts it and moves on.
    void judge(int index);

protected:
    void designQuestion(Design& d) override;
    bool fillQuestion(const QString& section) override;

private:
    bool fillPictureAndWords(const QString& section);
    bool fillClock(const QString& section);
    bool fillOpposites(const QString& section);
    void fillAnswers(const QString& right, const QString& second, const QString& third);
    void hideAnswers();
    void showAnswers();
    void rotateAnswers();

    const ThreeWordRow& row_;
};

} // namespace course
