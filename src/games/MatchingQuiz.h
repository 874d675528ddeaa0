#pragma once
// Word-to-picture matching: three words are dragged onto the three pictures they name. A
// placed word shows under its picture and leaves its row; the question is judged once,
// when the third word is placed. The shuffles draw from the shared generator without
// reseeding it, so right after start-up the layouts follow its fixed sequence.
#include "games/QuizCycle.h"

namespace course {

struct MatchingRow {
    QuizRow quiz;
    QRect pictures[3]; // AniGIF1(0..2), slot 0 on the right (twips)
    QRect answers[3];  // labelansuer(0..2): the word placed on picture i
    QRect words[3];    // labelword(0..2): the words to drag
    FontSpec wordFont; // labelword
};

class MatchingQuiz : public QuizScreen {
public:
    explicit MatchingQuiz(const MatchingRow& row);
    // A dragged widget dropped on picture i.
    void dropOn(int picture, const Widget& source);

protected:
    void designQuestion(Design& d) override;
    bool fillQuestion(const QString& section) override;

private:
    void checkPlacement();

    const MatchingRow& row_;
};

} // namespace course
