// SPDX-License-Identifier: GPL-3.0-or-later
// What frm_choisegamesgeneral may request from the content tree (see ContentNeeds.h).
#include "games/frm_choisegamesgeneralFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::frm_choisegamesgeneral);

} // namespace
} // namespace course
