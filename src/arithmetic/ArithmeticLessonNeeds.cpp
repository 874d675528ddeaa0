// SPDX-License-Identifier: GPL-3.0-or-later
// What the addition and subtraction lessons may request from the content tree (see
// ContentNeeds.h): every exercise the keypads can form.
#include "arithmetic/ArithmeticLessonFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

// The second operand of a subtraction never exceeds the first.
MoreNeeds exercises(const ScreenFacts& facts, bool subtraction)
{
    return [&facts, subtraction](std::vector<ContentNeed>& needs, const QString&) {
        for (int a = 0; a <= 9; ++a)
            for (int b = 0; b <= (subtraction ? a : 9); ++b)
                needs.push_back(needFile(ContentNeed::Wav, facts.soundFolder + QStringLiteral("%1-%2.wav").arg(a).arg(b)));
    };
}

const bool addition = registerScreenNeeds(facts::Frm_Addtion, exercises(facts::Frm_Addtion, false));
const bool subtraction = registerScreenNeeds(facts::Frm_AdditionMin, exercises(facts::Frm_AdditionMin, true));

} // namespace
} // namespace course
