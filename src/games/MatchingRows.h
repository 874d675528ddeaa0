// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the word-to-picture matching family (MatchingQuiz). Header-only: the
// sample-course builder reads the rows too.
#include "games/QuizRow.h"

namespace course {

struct MatchingRow {
    // places: AniGIF1(0..2), the pictures, slot 0 on the right; labelansuer(0..2), the word
    // placed on picture i; labelword(0..2), the words to drag
    QuizRow quiz;
    QString wordFace; // labelword, bold
    double wordSize;  // points
};

// The two rows share skin, prompt, bank pictures (one per word) and instruction.
inline MatchingRow matchingRow(const char* name, const char* bank, const char* returnScreen, Places places, const char* wordFace,
                               double wordSize)
{
    return {{{.name = QString::fromLatin1(name),
              .skinFile = QStringLiteral("Test3Word&3pic.skn"),
              .buttons = quizButtons(),
              .bankFolder = QString::fromLatin1(bank),
              .bankPictures = BankPictures::EveryAnswer,
              .promptSound = QStringLiteral("Data\\Sound\\games\\022.wav"),
              .returnScreen = QString::fromLatin1(returnScreen),
              .places = places},
             QStringLiteral("وصل الكلمات بالصور المناسبة")},
            QString::fromLatin1(wordFace),
            wordSize};
}

// Places are twips: left, top, width, height.
inline const MatchingRow kMatchingRows[] = {
    matchingRow("Frm_GTest3Word3pic", "GTest3Word3pic", "frm_choisegamesgeneral",
                cyclePlaces({6450, 5895, 4080, 735}, {4065, 6000, 795, 540}, {4065, 7110, 795, 540}) +
                    places(QStringLiteral("AniGIF1"), {{9075, 870, 1320, 765}, {5325, 960, 1275, 765}, {1590, 885, 1140, 765}}) +
                    places(QStringLiteral("labelansuer"), {{10365, 90, 1485, 540}, {6570, 90, 1485, 540}, {2985, 90, 1485, 540}}) +
                    places(QStringLiteral("labelword"), {{8835, 2985, 1710, 615}, {5100, 2985, 1710, 615}, {1290, 2985, 1710, 615}}),
                "Arabic Transparent", 15.75),
    matchingRow("Frm_TestElosra", "TestElosra", "Frm_Famly",
                cyclePlaces({6480, 5910, 4080, 735}, {4095, 6015, 795, 540}, {4095, 7125, 795, 540}) +
                    places(QStringLiteral("AniGIF1"), {{9135, 555, 1155, 1290}, {5445, 555, 1245, 1335}, {1650, 630, 1140, 1365}}) +
                    places(QStringLiteral("labelansuer"), {{10395, 105, 1485, 540}, {6600, 105, 1485, 540}, {3015, 105, 1485, 540}}) +
                    places(QStringLiteral("labelword"), {{8850, 2865, 1710, 1005}, {5130, 2865, 1710, 1005}, {1305, 2865, 1710, 1005}}),
                "Simplified Arabic", 24),
};

} // namespace course
