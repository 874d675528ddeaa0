// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sound/SoundEffects.h"

#include "shell/sound/frm_sndeffectFacts.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "platform/SoundDevice.h"
#include "shell/content/ContentPaths.h"
#include "shell/screens/Globals.h"
#include "platform/Logging.h"
#include "shell/screens/Navigator.h"
#include "shell/screens/Repaint.h"
#include "shell/sound/SoundLog.h"

namespace course {


namespace {

SoundDevice* device()
{
    // The host is loaded by the main menu, or by the first sound operation before that.
    LoadScreen(screen<frm_sndeffect>());
    return platform().sound;
}

// The slot PlayAfterCurrent's wait listens to. The wait follows the slot the latest sound
// operation addressed: the narration it waits for, until a PlaySound made inside the wait
// starts the recording's playback (the wait then lasts until that ends as well), or a
// StopSound silences the narration, or the music starts. Outside a wait it means nothing.
SoundDevice::Slot waitedSlot = SoundDevice::Narration;

void address(SoundDevice::Slot slot) { waitedSlot = slot; }

void play(SoundDevice& snd, SoundDevice::Slot slot, const QString& path, bool loop, const char* op)
{
    const QString file = ResolveContentPath(path);
    if (file.isEmpty())
        qCWarning(lcSound) << "sound missing:" << path;
    address(slot);
    snd.start(slot, file, loop);
    SoundLog::add({QString::fromLatin1(op), int(slot), path, file, QStringLiteral("started"), NowMs()});
}

} // namespace

void frm_sndeffect::design(Design& d) { d.add(WidgetKind::PlainLabel, QStringLiteral("snd")).visible = false; }

void frm_sndeffect::onLoad()
{
    // Reaching the sound server and starting a stream would hold the first screen back by
    // tens of milliseconds: the music starts as it shows.
    afterFirstPicture([] {
        SoundDevice* snd = platform().sound;
        if (!snd)
            return;
        if (!snd->initialise()) {
            qCWarning(lcSound) << "no sound device: the course runs without background music";
            return;
        }
        play(*snd, SoundDevice::Music, DataRoot + facts::backgroundLoop(), true, "Music");
    });
}

void StopSound()
{
    SoundDevice* snd = device();
    if (!snd)
        return;
    address(SoundDevice::Narration);
    snd->stop(SoundDevice::Narration);
    SoundLog::add({QStringLiteral("StopSound"), 2, {}, {}, QStringLiteral("stopped"), NowMs()});
}

void PlaySound(const QString& path)
{
    SoundDevice* snd = device();
    if (!snd)
        return;
    play(*snd, SoundDevice::Recording, path, false, "PlaySound");
}

void PlayAfterCurrent(const QString& path)
{
    if (SoundBusy) {
        SoundLog::add({QStringLiteral("PlayAfterCurrent"), 2, path, ResolveContentPath(path),
                       QStringLiteral("dropped"), NowMs()});
        return;
    }
    SoundDevice* snd = device();
    if (!snd)
        return;
    SoundBusy = true;
    address(SoundDevice::Narration);
    if (snd->busy(waitedSlot)) {
        RequestRepaint(); // what the handler changed so far shows while it waits
        platform().scheduler->waitUntil([snd] { return !snd->busy(waitedSlot); });
    }
    play(*snd, SoundDevice::Narration, path, false, "PlayAfterCurrent");
    SoundBusy = false;
}

bool NarrationActive()
{
    SoundDevice* snd = platform().sound;
    if (SoundBusy)
        return true;
    if (!snd)
        return false;
    return snd->busy(SoundDevice::Narration);
}

} // namespace course
