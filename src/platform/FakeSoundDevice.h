// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A silent sound device on the scheduler's clock: a slot is busy for the duration written
// in its file's header; a file the real player refuses (readSoundHeader) is not played and
// makes nothing wait. Used by the tests, `--mute` and `--clock virtual`.
#include "platform/Scheduler.h"
#include "platform/SoundDevice.h"

#include <QStringList>
#include <array>

namespace course {

class FakeSoundDevice : public SoundDevice {
public:
    explicit FakeSoundDevice(Scheduler& scheduler) : scheduler_(scheduler) {}

    bool initialise() override;
    void start(Slot slot, const QString& path, bool loop) override;
    void stop(Slot slot) override;
    bool busy(Slot slot) const override { return busy(int(slot)); }

    // Test controls and observations.
    bool noDevice = false;
    QStringList calls;                 // "initialise", "start 2 /x/1.wav", "stop 2"...
    // The log keeps the latest calls only: a long tour must not grow it without end.
    static constexpr qsizetype kMaxCalls = 4096;
    QString playing(int slot) const;   // file playing on a slot, "" when silent
    bool busy(int slot) const;
    qint64 endsAt(int slot) const;     // scheduler time the slot's sound ends (-1: loops)

private:
    struct Playing {
        QString opened;
        qint64 durationMs = 0;
        bool loop = false;
        qint64 startedAt = -1;
        TimerId endTimer = 0;
    };
    void log(const QString& call);
    void silence(Playing& s);

    Scheduler& scheduler_;
    std::array<Playing, 4> slots_;
};

} // namespace course
