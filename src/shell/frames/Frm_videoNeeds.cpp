// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_video may request from the content tree (see ContentNeeds.h).
#include "shell/screens/ContentCheck.h"
#include "shell/frames/FrameFacts.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_video, alsoFile(ContentNeed::Video, facts::introFilm()));

} // namespace
} // namespace course
