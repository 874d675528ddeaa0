// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the three-picture family (PicturesQuiz). Header-only: the sample-course
// builder reads the rows too.
#include "games/QuizRow.h"

namespace course {

struct PicturesRow {
    QuizRow quiz;    // places: labelword, the word; AniGIF1(0..2), the pictures
    double wordSize; // points, Simplified Arabic bold
};

// Places are twips: left, top, width, height. The pictures stand lowest, middle, highest.
inline const PicturesRow kPicturesRows[] = {
    {{{.name = QStringLiteral("Frm_GTest3Pic"),
       .skinFile = QStringLiteral("Test3Pic.skn"),
       .buttons = quizButtons(),
       .bankFolder = QStringLiteral("GTest3Pic"),
       .bankPictures = BankPictures::EveryAnswer,
       .promptSound = QStringLiteral("Data\\Sound\\games\\000.wav"),
       .returnScreen = QStringLiteral("frm_choisegamesgeneral"),
       .places = cyclePlaces({495, 4950, 1740, 1635}, {6720, 7470, 795, 540}, {4095, 7470, 795, 540}) +
                 place(QStringLiteral("labelword"), {1485, 2310, 4140, 1500}) +
                 places(QStringLiteral("AniGIF1"), {{9045, 5250, 2130, 1710}, {9045, 2925, 2130, 1710}, {9045, 720, 2130, 1710}})},
      chooseTheRightAnswer()},
     21.75},
};

} // namespace course
