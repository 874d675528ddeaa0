// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folder shell/sound: the sound operations and their log, and the voice recorder.
//
// The course's sound operations, driving the sound device on the hidden host screen
// `frm_sndeffect`: PlaySound starts a file at once (the recording's playback),
// PlayAfterCurrent waits for the narration that plays to end and then starts a file
// (a request made while another waits is dropped), StopSound silences the narration.
#include "shell/sound/frm_sndeffectFacts.h"
#include "shell/screens/Screen.h"

namespace course {

class frm_sndeffect : public Screen {
public:
    static constexpr const char* kName = "frm_sndeffect";
    frm_sndeffect() : Screen(facts::frm_sndeffect) {}
    void onLoad() override;

protected:
    void design(Design& d) override;
};

void PlaySound(const QString& path);
void PlayAfterCurrent(const QString& path);
void StopSound();

// Whether narration plays on slot 2 or a PlayAfterCurrent request waits (script driver).
bool NarrationActive();

} // namespace course
