// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Word-to-picture matching: three words are dragged onto the three pictures they name. A
// placed word shows under its picture and leaves its row; the question is judged once,
// when the third word is placed. The shuffles draw from the shared generator without
// reseeding it, so right after start-up the layouts follow its fixed sequence.
#include "games/MatchingRows.h"
#include "games/QuizCycle.h"

namespace course {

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
