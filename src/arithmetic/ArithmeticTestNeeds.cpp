// SPDX-License-Identifier: GPL-3.0-or-later
// What the three typed-answer tests may request from the content tree (see ContentNeeds.h).
#include "arithmetic/ArithmeticTestFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool multiplication = registerScreenNeeds(facts::Frm_TestTabel);
const bool addition = registerScreenNeeds(facts::FRm_TestAddtion);
const bool subtraction = registerScreenNeeds(facts::Frm_TestAddtionMin);

} // namespace
} // namespace course
