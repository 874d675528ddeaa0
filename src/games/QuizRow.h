// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One quiz screen of a family: its facts record and the fixed instruction of `FXLabel1`.
// Header-only, like the facts records.
#include "shell/screens/ScreenFacts.h"

namespace course {

struct QuizRow {
    ScreenFacts facts;    // skin, bank, prompt, return screen, widget places
    QString instruction;  // "" for none
};

// The places of the cycle's widgets: the instruction `FXLabel1` and the counters
// `true_ansuer` and `false_ansuer` (twips).
inline Places cyclePlaces(QRect instruction, QRect rightCounter, QRect wrongCounter)
{
    return place(QStringLiteral("FXLabel1"), instruction) + place(QStringLiteral("true_ansuer"), rightCounter) +
           place(QStringLiteral("false_ansuer"), wrongCounter);
}

// The instruction most quizzes show.
inline QString chooseTheRightAnswer() { return QStringLiteral("اختر الإجابة الصحيحة"); }

} // namespace course
