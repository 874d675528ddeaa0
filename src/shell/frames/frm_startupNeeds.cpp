// SPDX-License-Identifier: GPL-3.0-or-later
// What frm_start and frm_startup may request from the content tree (see ContentNeeds.h).
#include "shell/screens/ContentCheck.h"
#include "shell/frames/FrameFacts.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::frm_startup);
// The first screen asks the content tree for nothing: it only finds it.
const bool firstScreen = registerScreenNeeds(facts::frm_start);

} // namespace
} // namespace course
