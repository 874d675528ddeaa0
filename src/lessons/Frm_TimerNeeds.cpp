// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_Timer may request from the content tree (see ContentNeeds.h).
#include "lessons/Frm_TimerFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_Timer, numberedSounds(facts::Frm_Timer, 0, 9));

} // namespace
} // namespace course
