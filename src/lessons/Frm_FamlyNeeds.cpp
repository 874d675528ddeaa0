// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_Famly may request from the content tree (see ContentNeeds.h).
#include "lessons/Frm_FamlyFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_Famly, numberedSounds(facts::Frm_Famly, 2, 7));

} // namespace
} // namespace course
