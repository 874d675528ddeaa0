// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the three-word family (ThreeWordQuiz): one screen each, with its facts record
// and its own values. Header-only: the sample-course builder reads the rows too.
#include "games/QuizRow.h"

namespace course {

struct ThreeWordRow {
    enum Kind {
        PictureAndWords, // the word that names the bank picture "<A1>.gif" (AniGIF1) is right
        Opposites,       // the opposite of the word labelword(3) is right, compared by text
        ClockByNumber,   // the time the clock picture "<question number>.jpg" (Picture1) shows
    };
    QuizRow quiz;
    Kind kind;
    double answerSize; // points, Simplified Arabic bold: labelword(0..2)
    double wordSize;   // labelword(3), the word of the opposites
    // Words as plain labels, each filling its frame Picture1(i) (the places of the frames),
    // instead of effect labels at places of their own.
    bool framed = false;
};

// Places are twips: left, top, width, height.
inline const ThreeWordRow kThreeWordRows[] = {
    {{{.name = QStringLiteral("Frm_GTest3Word"),
       .skinFile = QStringLiteral("Test3Word.skn"),
       .buttons = quizButtons(),
       .bankFolder = QStringLiteral("GTest3word"),
       .bankPictures = BankPictures::FirstAnswer,
       .promptSound = QStringLiteral("Data\\Sound\\games\\000.wav"),
       .returnScreen = QStringLiteral("frm_choisegamesgeneral"),
       .places = cyclePlaces({405, 3030, 1785, 1635}, {3375, 6030, 795, 540}, {3375, 7140, 795, 540}) +
                 places(QStringLiteral("labelword"), {{465, 990, 3090, 1035}, {4485, 1005, 3090, 1035}, {8460, 960, 3090, 1035}}) +
                 place(QStringLiteral("AniGIF1"), {7305, 4680, 2130, 1710})},
      chooseTheRightAnswer()},
     ThreeWordRow::PictureAndWords, 18, 0},
    {{{.name = QStringLiteral("Frm_Testseasons"),
       .skinFile = QStringLiteral("Test3Word.skn"),
       .buttons = quizButtons(),
       .bankFolder = QStringLiteral("Seasons"),
       .bankPictures = BankPictures::FirstAnswer,
       .promptSound = QStringLiteral("Data\\Sound\\games\\389.wav"),
       .returnScreen = QStringLiteral("Frm_Seasons"),
       .places = cyclePlaces({375, 3030, 2460, 1545}, {3330, 6045, 795, 540}, {3330, 7155, 795, 540}) +
                 places(QStringLiteral("labelword"), {{420, 720, 3090, 1500}, {4440, 720, 3090, 1500}, {8415, 720, 3090, 1500}}) +
                 place(QStringLiteral("AniGIF1"), {7080, 4665, 2685, 1920})},
      QStringLiteral("اختر الفصل المناسب للصورة")},
     ThreeWordRow::PictureAndWords, 36, 0},
    {{{.name = QStringLiteral("Frm_TestEletgahat"),
       .skinFile = QStringLiteral("TestArrange.skn"),
       .buttons = quizButtons(),
       .bankFolder = QStringLiteral("TestEletgahat"),
       .bankPictures = BankPictures::FirstAnswer,
       .promptSound = QStringLiteral("Data\\Sound\\games\\052.wav"),
       .returnScreen = QStringLiteral("Frm_Eletgahat"),
       .places = cyclePlaces({360, 3300, 1875, 1080}, {3345, 6015, 795, 540}, {3345, 7125, 795, 540}) +
                 places(QStringLiteral("labelword"), {{435, 690, 3090, 1320}, {4455, 855, 3090, 1320}, {8415, 810, 3090, 1320}}) +
                 place(QStringLiteral("AniGIF1"), {7605, 4755, 1845, 1485})},
      QStringLiteral("حدد الاتجاه")},
     ThreeWordRow::PictureAndWords, 39.75, 0},
    {{{.name = QStringLiteral("Frm_TestWord"),
       .skinFile = QStringLiteral("Test3Word.skn"),
       .buttons = quizButtons(),
       .bankFolder = QStringLiteral("TestWord"),
       .promptSound = QStringLiteral("Data\\Sound\\games\\047.wav"),
       .returnScreen = QStringLiteral("Frm_word"),
       .places = cyclePlaces({465, 2925, 1890, 1665}, {3360, 6015, 795, 540}, {3360, 7125, 795, 540}) +
                 places(QStringLiteral("labelword"),
                        {{450, 975, 3090, 1035}, {4470, 990, 3090, 1035}, {8445, 945, 3090, 1035}, {6510, 4860, 3495, 1425}})},
      QStringLiteral("اختر عكس هذه الكلمة")},
     ThreeWordRow::Opposites, 27.75, 48},
    {{{.name = QStringLiteral("Frm_TestArrange"),
       .skinFile = QStringLiteral("TestArrange.skn"),
       .buttons = quizButtons(),
       .bankFolder = QStringLiteral("TestArrange"),
       .bankPictures = BankPictures::FirstAnswer,
       .promptSound = QStringLiteral("Data\\Sound\\games\\000.wav"),
       .returnScreen = QStringLiteral("Frm_Arrange"),
       .places = cyclePlaces({375, 3030, 1980, 1635}, {3345, 6030, 795, 540}, {3345, 7140, 795, 540}) +
                 places(QStringLiteral("Picture1"), {{825, 810, 2340, 1350}, {4860, 810, 2340, 1350}, {8865, 810, 2340, 1350}}) +
                 place(QStringLiteral("AniGIF1"), {6525, 4845, 3525, 1470})},
      chooseTheRightAnswer()},
     ThreeWordRow::PictureAndWords, 48, 0, true},
    {{{.name = QStringLiteral("Frm_TestTime"),
       .skinFile = QStringLiteral("Testtime.skn"),
       .buttons = quizButtons(),
       .bankFolder = QStringLiteral("Time"),
       .bankPictures = BankPictures::NumberJpg,
       .promptSound = QStringLiteral("Data\\Sound\\games\\001.wav"),
       .returnScreen = QStringLiteral("Frm_Timer"),
       .places = cyclePlaces({300, 3315, 2565, 1065}, {3360, 6030, 795, 540}, {3360, 7140, 795, 540}) +
                 places(QStringLiteral("labelword"), {{420, 990, 3090, 1035}, {4440, 1005, 3090, 1035}, {8400, 960, 3090, 1035}}) +
                 place(QStringLiteral("Picture1"), {7305, 4635, 2280, 1725})},
      QStringLiteral("كم الساعة الآن")}, // "الآن" spelt right: the course teaches spelling
     ThreeWordRow::ClockByNumber, 18, 0},
};

} // namespace course
