// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rows of the spelling family: `Frm_TestHega`, the alphabet lesson's test, and
// `Frm_GTestHega`, the general game. They share skin and places; the general game draws
// every widget 15 twips further left and up. Header-only: the builder reads the rows too.
#include "games/QuizRow.h"

namespace course {

struct SpellingRow {
    QuizRow quiz;
    int shiftTwips; // every widget this much further left and up than the places say
};

namespace facts {

// The tile labelword(k), k = 0..27, on the letter squares of the artwork, right to left:
// 15 tiles in the upper row (left 10905 down to 810, top 5850 down to 6030 in equal
// steps), 13 in the lower row (left 9645 down to 1455, top 6960 down to 7260).
inline QRect spellingTileRect(int k)
{
    const bool upper = k < 15;
    const int j = upper ? k : k - 15;
    const double left = upper ? 10905 - j * (10905 - 810) / 14.0 : 9645 - j * (9645 - 1455) / 12.0;
    const double top = upper ? 5850 + j * (6030 - 5850) / 14.0 : 6960 + j * (7260 - 6960) / 12.0;
    return QRect(qRound(left), qRound(top), 660, 660);
}

inline std::vector<WidgetPlace> spellingPlaces()
{
    std::vector<WidgetPlace> places{
        {QStringLiteral("label_shfling"), 0, QRect(9795, 3315, 795, 750)}, // the first letter place; more leftwards
        {QStringLiteral("FXLabel1"), -1, QRect(8310, 750, 2685, 1395)},    // the instruction
        {QStringLiteral("true_ansuer"), -1, QRect(1230, 1080, 795, 540)},
        {QStringLiteral("false_ansuer"), -1, QRect(1230, 2190, 795, 540)},
    };
    for (int k = 0; k < 28; ++k)
        places.push_back({QStringLiteral("labelword"), k, spellingTileRect(k)});
    return places;
}

} // namespace facts

// The two rows share skin, prompt, places and instruction; they differ in name, bank, the
// screen they go back to and the shift.
inline SpellingRow spellingRow(const char* name, const char* bank, const char* returnScreen, int shiftTwips)
{
    return {{{.name = QString::fromLatin1(name),
              .skinFile = QStringLiteral("TestOfElHega.skn"),
              .buttons = quizButtons(),
              .bankFolder = QString::fromLatin1(bank),
              .promptSound = QStringLiteral("Data\\Sound\\games\\390.wav"),
              .returnScreen = QString::fromLatin1(returnScreen),
              .places = facts::spellingPlaces()},
             QStringLiteral("أكمل الحروف الناقصة")},
            shiftTwips};
}

inline const SpellingRow kSpellingRows[] = {
    spellingRow("Frm_TestHega", "TestHega", "Frm_Hega", 0),
    spellingRow("Frm_GTestHega", "GTestHega", "frm_choisegamesgeneral", 15),
};

} // namespace course
