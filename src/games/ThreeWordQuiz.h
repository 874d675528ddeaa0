#pragma once
// The three-word quizzes: the child clicks the right one of three words. On the
// picture-and-words screens the right word names the picture and carries a tag; on the
// opposites test a word is shown and the right one is its opposite, found by comparing texts.
#include "games/QuizCycle.h"

namespace course {

struct ThreeWordRow {
    enum Kind { PictureAndWords, Opposites };
    QuizRow quiz;
    Kind kind;
    QRect words[4];    // labelword(0..2), the answers; labelword(3), the word (opposites only)
    double answerSize; // points, Simplified Arabic bold
    double wordSize;   // labelword(3)
    QRect picture;     // AniGIF1 (picture-and-words only)
};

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
    bool fillOpposites(const QString& section);
    void hideAnswers();
    void showAnswers();
    void rotateAnswers();

    const ThreeWordRow& row_;
};

} // namespace course
