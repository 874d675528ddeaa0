// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prayer quiz: a question text and a picture from the bank, and three answers to click.
// The text and the picture change in place from question to question; only the answers
// are hidden while a question is filled. The right answer carries a tag.
#include "games/PrayerRows.h"
#include "games/QuizCycle.h"

namespace course {

class PrayerQuiz : public QuizScreen {
public:
    explicit PrayerQuiz(const PrayerRow& row);
    // Judges a click on answer i (0..2): counts it and moves on.
    void judge(int index);

protected:
    void designQuestion(Design& d) override;
    bool fillQuestion(const QString& section) override;

private:
};

} // namespace course
