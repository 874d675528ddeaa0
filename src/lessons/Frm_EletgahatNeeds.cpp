// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_Eletgahat may request from the content tree (see ContentNeeds.h).
#include "lessons/Frm_EletgahatFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_Eletgahat, numberedSounds(facts::Frm_Eletgahat, 2, 5));

} // namespace
} // namespace course
