// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_TestShape may request from the content tree (see ContentNeeds.h).
#include "arithmetic/Frm_TestShapeFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_TestShape);

} // namespace
} // namespace course
