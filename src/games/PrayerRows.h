// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the prayer-quiz family (PrayerQuiz). Header-only: the sample-course builder
// reads the rows too.
#include "games/QuizRow.h"

namespace course {

struct PrayerRow {
    QuizRow quiz; // places: MyLabel, the question; Picture1, its picture; labelword(0..2), the answers
};

// Places are twips: left, top, width, height.
inline const PrayerRow kPrayerRows[] = {
    {{{.name = QStringLiteral("Frm_Test3Elsla"),
       .skinFile = QStringLiteral("TestOfElsala.skn"),
       .buttons = quizButtons(),
       .bankFolder = QStringLiteral("Gelsla"),
       .bankPictures = BankPictures::PicKey,
       .promptSound = QStringLiteral("Data\\Sound\\games\\000.wav"),
       .returnScreen = QStringLiteral("Frm_elsla"),
       .places = cyclePlaces({315, 660, 2280, 1470}, {7080, 345, 795, 540}, {3930, 345, 795, 540}) +
                 place(QStringLiteral("MyLabel"), {6060, 2355, 2715, 3150}) + place(QStringLiteral("Picture1"), {3015, 2295, 2865, 3300}) +
                 places(QStringLiteral("labelword"), {{2535, 6990, 1770, 975}, {4980, 6990, 1770, 975}, {7680, 6990, 1770, 975}})},
      chooseTheRightAnswer()}},
};

} // namespace course
