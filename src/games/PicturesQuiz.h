// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three-picture quiz: a word and three pictures; the child clicks the picture the word
// names. Each picture's tag holds its answer text, which is also its file name.
#include "games/PicturesRows.h"
#include "games/QuizCycle.h"

namespace course {

class PicturesQuiz : public QuizScreen {
public:
    explicit PicturesQuiz(const PicturesRow& row);
    // Judges a click on picture i (0..2): counts it and moves on.
    void judge(int index);

protected:
    void designQuestion(Design& d) override;
    bool fillQuestion(const QString& section) override;

private:
    const PicturesRow& row_;
};

} // namespace course
