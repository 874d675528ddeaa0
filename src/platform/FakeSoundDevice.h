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

    void setOutput(int value) override;
    void selectSlot(qint16 slot) override;
    void action(int value) override;
    void setLoop(bool loop) override;
    void setFileName(const QString& path) override;
    qint16 readyStatus() const override { return noDevice ? 1 : 0; }
    qint16 busyStatus() const override;

    // Test controls and observations.
    bool noDevice = false;
    QStringList calls;                 // "slot 2", "open /x/1.wav", "play", "stop"...
    // The log keeps the latest calls only: a long tour must not grow it without end.
    static constexpr qsizetype kMaxCalls = 4096;
    QString playing(int slot) const;   // file playing on a slot, "" when silent
    bool busy(int slot) const;
    qint64 endsAt(int slot) const;     // scheduler time the slot's sound ends (-1: loops)

private:
    struct Slot {
        QString file, opened;
        qint64 durationMs = 0;
        bool loop = false, openedLoop = false;
        qint64 startedAt = -1;
        TimerId endTimer = 0;
    };
    Slot* current();
    void log(const QString& call);
    void stop(Slot& s);

    Scheduler& scheduler_;
    qint16 selected_ = 0;
    std::array<Slot, 4> slots_;
};

} // namespace course
