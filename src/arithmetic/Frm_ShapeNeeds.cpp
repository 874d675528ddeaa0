// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_Shape may request from the content tree (see ContentNeeds.h).
#include "arithmetic/Frm_ShapeFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_Shape, numberedSounds(facts::Frm_Shape, 2, 8));

} // namespace
} // namespace course
