// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_Main may request from the content tree (see ContentNeeds.h).
#include "shell/screens/ContentCheck.h"
#include "shell/frames/FrameFacts.h"
#include "shell/frames/Frm_MainFacts.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_Main, alsoFile(ContentNeed::Picture, facts::assistantPicture()));

} // namespace
} // namespace course
