// SPDX-License-Identifier: GPL-3.0-or-later
// What frm_about may request from the content tree (see ContentNeeds.h).
#include "shell/screens/ContentCheck.h"
#include "shell/frames/FrameFacts.h"

namespace course {
namespace {

// The goodbye picture; the program draws its own when the file is missing.
const bool registered = registerScreenNeeds(facts::frm_about, alsoFile(ContentNeed::Picture, facts::exitPicture()));

} // namespace
} // namespace course
