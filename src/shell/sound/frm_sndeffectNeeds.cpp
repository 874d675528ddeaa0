// SPDX-License-Identifier: GPL-3.0-or-later
// What frm_sndeffect may request from the content tree (see ContentNeeds.h).
#include "shell/screens/ContentCheck.h"
#include "shell/sound/frm_sndeffectFacts.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::frm_sndeffect, [](std::vector<ContentNeed>& needs, const QString&) {
    // The background loop, and the sounds every screen shares: leaving and the two verdicts.
    for (const QString& sound : {facts::backgroundLoop(), facts::leavingSound(), facts::rightAnswerSound(), facts::wrongAnswerSound()})
        needs.push_back(needFile(ContentNeed::Wav, sound));
});

} // namespace
} // namespace course
