// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakeSoundDevice.h"

#include "platform/WavInfo.h"

namespace course {

void FakeSoundDevice::log(const QString& call)
{
    if (calls.size() >= kMaxCalls)
        calls.remove(0, kMaxCalls / 4);
    calls << call;
}

FakeSoundDevice::Slot* FakeSoundDevice::current()
{
    if (selected_ < 1 || selected_ > 3)
        return nullptr;
    return &slots_[selected_];
}

void FakeSoundDevice::setOutput(int value) { log(QStringLiteral("output %1").arg(value)); }

void FakeSoundDevice::selectSlot(qint16 slot)
{
    selected_ = slot;
    log(QStringLiteral("slot %1").arg(slot));
}

void FakeSoundDevice::setLoop(bool loop)
{
    if (Slot* s = current())
        s->loop = loop;
}

void FakeSoundDevice::setFileName(const QString& path)
{
    if (Slot* s = current())
        s->file = path;
}

void FakeSoundDevice::stop(Slot& s)
{
    if (s.endTimer)
        scheduler_.cancel(s.endTimer);
    s.endTimer = 0;
    s.startedAt = -1;
}

void FakeSoundDevice::action(int value)
{
    Slot* s = current();
    switch (value) {
    case Initialise:
        log(QStringLiteral("initialise"));
        return;
    case Open:
        log(QStringLiteral("open %1").arg(s ? s->file : QString()));
        if (s) {
            stop(*s);
            const auto ms = noDevice ? std::nullopt : soundDurationMs(s->file);
            s->opened = ms ? s->file : QString();
            s->durationMs = ms.value_or(0);
            s->openedLoop = s->loop;
        }
        return;
    case Play:
        log(QStringLiteral("play"));
        if (s && !s->opened.isEmpty() && s->durationMs > 0) {
            stop(*s);
            s->startedAt = scheduler_.nowMs();
            if (!s->openedLoop) {
                // A timer at the end moves a virtual clock there and wakes a real wait.
                Slot* slot = s;
                s->endTimer = scheduler_.startOnce(int(s->durationMs), [this, slot] {
                    slot->endTimer = 0;
                    slot->startedAt = -1;
                    scheduler_.wake();
                });
            }
        }
        return;
    case Stop:
        log(QStringLiteral("stop"));
        if (s)
            stop(*s);
        return;
    default:
        log(QStringLiteral("action %1").arg(value));
    }
}

bool FakeSoundDevice::busy(int slot) const
{
    if (slot < 1 || slot > 3)
        return false;
    return slots_[slot].startedAt >= 0;
}

qint16 FakeSoundDevice::busyStatus() const { return busy(selected_) ? 1 : 0; }

QString FakeSoundDevice::playing(int slot) const { return busy(slot) ? slots_[slot].opened : QString(); }

qint64 FakeSoundDevice::endsAt(int slot) const
{
    if (!busy(slot))
        return 0;
    const Slot& s = slots_[slot];
    return s.openedLoop ? -1 : s.startedAt + s.durationMs;
}

} // namespace course
