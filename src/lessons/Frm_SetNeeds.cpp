// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_Set may request from the content tree (see ContentNeeds.h).
#include "lessons/Frm_SetFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered =
    registerScreenNeeds(facts::Frm_Set, listedFiles(facts::Frm_Set, ContentNeed::Movie, facts::Frm_Set.pictureFolder, QStringLiteral("SwfName"), QStringLiteral(".swf")));

} // namespace
} // namespace course
