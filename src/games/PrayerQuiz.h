#pragma once
// The prayer quiz: a question text and a picture from the bank, and three answers to click.
// The text and the picture change in place from question to question; only the answers
// are hidden while a question is filled. The right answer carries a tag.
#include "games/QuizCycle.h"

namespace course {

struct PrayerRow {
    QuizRow quiz;
    QRect question;   // MyLabel (twips)
    QRect picture;    // Picture1
    QRect answers[3]; // labelword(0..2)
};

class PrayerQuiz : public QuizScreen {
public:
    explicit PrayerQuiz(const PrayerRow& row);
    // Judges a click on answer i (0..2): counts it and moves on.
    void judge(int index);

protected:
    void designQuestion(Design& d) override;
    bool fillQuestion(const QString& section) override;

private:
    const PrayerRow& row_;
};

} // namespace course
