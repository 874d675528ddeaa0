// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakeSoundDevice.h"

#include "platform/WavInfo.h"

namespace course {

void FakeSoundDevice::log(const QString& call)
{
    // When the log reaches kMaxCalls (4096 entries), the oldest quarter (1024) is dropped in one
    // step, so trimming happens once every 1024 calls rather than on each call.
    if (calls.size() >= kMaxCalls)
        calls.remove(0, kMaxCalls / 4);
    calls << call;
}

bool FakeSoundDevice::initialise()
{
    log(QStringLiteral("initialise"));
    // The call is logged even when noDevice makes it fail.
    return !noDevice;
}

void FakeSoundDevice::silence(Playing& s)
{
    // Cancelling the pending end timer keeps an earlier sound's end from clearing a slot that has
    // since been restarted or stopped.
    if (s.endTimer)
        scheduler_.cancel(s.endTimer);
    s.endTimer = 0;
    s.startedAt = -1;
}

void FakeSoundDevice::start(Slot slot, const QString& path, bool loop)
{
    log(QStringLiteral("start %1 %2").arg(int(slot)).arg(path));
    // Slots outside Music..Recording are logged but change no state.
    if (slot < Music || slot > Recording)
        return;
    Playing& s = slots_[slot];
    silence(s);
    // With noDevice no duration is read, so the slot stays silent. A file that soundDurationMs
    // cannot read gives no value and is treated the same way.
    const auto ms = noDevice ? std::nullopt : soundDurationMs(path);
    s.opened = ms ? path : QString();
    s.durationMs = ms.value_or(0);
    s.loop = loop;
    // An unreadable or zero-length sound leaves startedAt at -1, so the slot is not busy and
    // nothing waits on it.
    if (s.opened.isEmpty() || s.durationMs <= 0)
        return;
    s.startedAt = scheduler_.nowMs();
    // A looping sound gets no end timer: it stays busy until stop or the next start, and endsAt
    // reports -1.
    if (!s.loop) {
        // A timer at the end moves a virtual clock there and wakes a real wait.
        Playing* playing = &s;
        // The pointer into slots_ stays valid because the array is a member, and silence cancels
        // this timer before the slot is reused.
        s.endTimer = scheduler_.startOnce(int(s.durationMs), [this, playing] {
            playing->endTimer = 0;
            playing->startedAt = -1;
            scheduler_.wake();
        });
    }
}

void FakeSoundDevice::stop(Slot slot)
{
    log(QStringLiteral("stop %1").arg(int(slot)));
    if (slot >= Music && slot <= Recording)
        silence(slots_[slot]);
}

bool FakeSoundDevice::busy(int slot) const
{
    // Only slots 1 to 3 are answered; slot 0 and any other value count as silent.
    if (slot < 1 || slot > 3)
        return false;
    return slots_[slot].startedAt >= 0;
}

QString FakeSoundDevice::playing(int slot) const { return busy(slot) ? slots_[slot].opened : QString(); }

qint64 FakeSoundDevice::endsAt(int slot) const
{
    if (!busy(slot))
        return 0;
    const Playing& s = slots_[slot];
    // For example, a sound started at 2000 ms with 1500 ms of sound ends at 3500 ms.
    return s.loop ? -1 : s.startedAt + s.durationMs;
}

} // namespace course
