// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic folder's screen table: each screen's facts, its class and the files it
// builds from its data for the content checker (beyond what its facts record states).
#include "arithmetic/ArithmeticScreens.h"

#include "arithmetic/ArithmeticLesson.h"
#include "arithmetic/ArithmeticTest.h"
#include "arithmetic/Frm_Arrange.h"
#include "arithmetic/Frm_Shape.h"
#include "arithmetic/Frm_Tabel.h"
#include "arithmetic/Frm_TestShape.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

// Every exercise's narration; the second operand of a subtraction never exceeds the first.
MoreNeeds exercises(const ArithmeticLessonRow& row)
{
    return [&row](std::vector<ContentNeed>& needs, const QString&) {
        for (int a = 0; a <= 9; ++a)
            for (int b = 0; b <= (row.subtraction ? a : 9); ++b)
                needs.push_back(needFile(ContentNeed::Wav, row.facts.soundFolder + QStringLiteral("%1-%2.wav").arg(a).arg(b)));
    };
}

void arrangeNeeds(std::vector<ContentNeed>& needs, const QString&)
{
    const ScreenFacts& f = facts::Frm_Arrange;
    for (int n = 1; n <= 10; ++n) {
        needs.push_back(needFile(ContentNeed::Picture, f.pictureFolder + QStringLiteral("%1.bmp").arg(n)));
        needs.push_back(needFile(ContentNeed::Wav, f.soundFolder + QStringLiteral("%1.wav").arg(n)));
    }
}

void multiplicationNeeds(std::vector<ContentNeed>& needs, const QString&)
{
    for (int t = 1; t <= 12; ++t)
        for (int r = 1; r <= 12; ++r)
            needs.push_back(needFile(ContentNeed::Wav, Frm_Tabel::RowRecording(t, r)));
}

} // namespace

ScreenTable arithmeticScreens()
{
    ScreenTable table{
        screenEntry<Frm_Arrange>(facts::Frm_Arrange, arrangeNeeds),
        screenEntry<Frm_Shape>(facts::Frm_Shape, numberedSounds(facts::Frm_Shape, 2, 8)),
        screenEntry<Frm_Tabel>(facts::Frm_Tabel, multiplicationNeeds),
        screenEntry<Frm_TestShape>(facts::Frm_TestShape),
    };
    addRowScreens<ArithmeticLesson>(table, kArithmeticLessonRows, exercises);
    addRowScreens<ArithmeticTest>(table, kArithmeticTestRows);
    return table;
}

} // namespace course
