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

qint64 now() { return platform().scheduler ? platform().scheduler->nowMs() : 0; }

void openAndPlay(SoundDevice& snd, const QString& path, bool loop, const char* op, int slot)
{
    const QString file = ResolveContentPath(path);
    if (file.isEmpty())
        qCWarning(lcSound) << "sound missing:" << path;
    snd.setLoop(loop);
    snd.setFileName(file);
    snd.action(SoundDevice::Open);
    snd.action(SoundDevice::Play);
    SoundLog::add({QString::fromLatin1(op), slot, path, file, QStringLiteral("started"), now()});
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
        snd->setOutput(2);
        snd->action(SoundDevice::Initialise);
        if (snd->readyStatus() > 0) {
            qCWarning(lcSound) << "no sound device: the course runs without background music";
            return;
        }
        snd->selectSlot(SoundDevice::Music);
        openAndPlay(*snd, DataRoot + facts::backgroundLoop(), true, "Music", 1);
    });
}

void StopSound()
{
    SoundDevice* snd = device();
    if (!snd)
        return;
    snd->setOutput(2);
    snd->selectSlot(SoundDevice::Narration);
    snd->action(SoundDevice::Stop);
    SoundLog::add({QStringLiteral("StopSound"), 2, {}, {}, QStringLiteral("stopped"), now()});
}

void PlaySound(const QString& path)
{
    SoundDevice* snd = device();
    if (!snd)
        return;
    snd->setOutput(2);
    snd->selectSlot(SoundDevice::Recording);
    snd->action(SoundDevice::Stop);
    openAndPlay(*snd, path, false, "PlaySound", 3);
}

void PlayAfterCurrent(const QString& path)
{
    if (SoundBusy) {
        SoundLog::add({QStringLiteral("PlayAfterCurrent"), 2, path, ResolveContentPath(path),
                       QStringLiteral("dropped"), now()});
        return;
    }
    SoundDevice* snd = device();
    if (!snd)
        return;
    SoundBusy = true;
    snd->selectSlot(SoundDevice::Narration);
    // The busy status read here is that of whichever slot is selected: a PlaySound made
    // inside the wait selects slot 3, and the wait then lasts until that ends as well.
    if (snd->busyStatus() != 0 && platform().scheduler) {
        RequestRepaint(); // what the handler changed so far shows while it waits
        platform().scheduler->waitUntil([snd] { return snd->busyStatus() == 0; });
    }
    snd->setOutput(2);
    snd->selectSlot(SoundDevice::Narration);
    snd->action(SoundDevice::Stop);
    openAndPlay(*snd, path, false, "PlayAfterCurrent", 2);
    SoundBusy = false;
}

bool NarrationActive()
{
    SoundDevice* snd = platform().sound;
    if (SoundBusy)
        return true;
    if (!snd)
        return false;
    // Outside a wait the selection carries no meaning, so peeking at slot 2 is harmless.
    snd->selectSlot(SoundDevice::Narration);
    return snd->busyStatus() != 0;
}

} // namespace course
