// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_Seasons may request from the content tree (see ContentNeeds.h).
#include "lessons/Frm_SeasonsFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_Seasons, numberedSounds(facts::Frm_Seasons, 2, 5));

} // namespace
} // namespace course
