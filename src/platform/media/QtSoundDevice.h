// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound device on real audio output: every slot decodes its file into memory and
// plays it through an output stream of its own, so the three slots sound together
// (music under narration and under the recording's playback).
#include "platform/SoundDevice.h"
#include "platform/audio/PcmSound.h"
#include "platform/media/PcmOutput.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace course {

class LoopingPcmSource;

class QtSoundDevice : public QObject, public SoundDevice {
    Q_OBJECT
public:
    explicit QtSoundDevice(PcmRoute route = PcmRoute::Best, QObject* parent = nullptr);
    ~QtSoundDevice() override;

    bool initialise() override;
    void start(Slot slot, const QString& path, bool loop) override;
    void stop(Slot slot) override;
    bool busy(Slot slot) const override;
    void shutdown() override;

    // True while `slot` has output running (a looping slot sounds on after it stopped
    // counting as busy).
    bool isSounding(qint16 slot) const;

    // Grace added to a file's duration before a slot is declared finished regardless of
    // what the output reports.
    static constexpr int kWatchdogMarginMs = 500;
    // Audio queued ahead in the output, and how often it is topped up. A stop drops the
    // queue at once, whatever its length, so it is long: most narrations are queued whole
    // and never wake the program while they play.
    static constexpr int kBufferMs = 2000;
    static constexpr int kFeedIntervalMs = 500;
    // The background music loops on every screen for as long as the course runs: it queues
    // longer still and is topped up less often. The sound server asks for more once a
    // quarter of the queue has played, so a top-up always finds at least
    // kLoopBufferMs - kLoopBufferMs / 4 - kLoopFeedIntervalMs (a second and a half) still
    // queued. Longer would wake less but keep more of the server's shared memory resident.
    static constexpr int kLoopBufferMs = 4000;
    static constexpr int kLoopFeedIntervalMs = 1500;

signals:
    // The first samples of what `slot` plays went to the output.
    void started(qint16 slot);
    void busyChanged(qint16 slot, bool busy);

private:
    struct SlotState {
        PcmSound sound;   // converted for the output device; empty when unplayable
        QString file;     // for diagnostics
        bool loop = false;
        bool busy = false;
        PcmOutput* output = nullptr; // owned
        LoopingPcmSource* source = nullptr;
        QByteArray pending;          // read from the source but not yet taken by the output
        QTimer* feedTimer = nullptr; // tops the output up while the file is being written
        QTimer* endTimer = nullptr;  // everything written: fires when the queue has played
        QTimer* watchdog = nullptr;
    };
    struct Retired {
        PcmOutput* output;
        LoopingPcmSource* source;
    };

    // The slot's state; nullptr (with a warning) for a number that is no slot.
    SlotState* slotState(Slot slot);
    qint16 indexOf(const SlotState& s) const { return qint16(&s - m_slots.data() + 1); }

    PcmRoute route();
    void open(SlotState& s, const QString& path);
    void play(SlotState& s, bool loop);
    void feed(SlotState& s);
    void setBusy(SlotState& s, bool busy);
    // Ends the slot's output. From inside the output's own notifications the output is
    // disposed of later, once control is back in the event loop.
    void release(SlotState& s, bool deferred);
    void disposeRetired();
    // Ends the slot from inside its output's own notification (failure or end).
    void endFromOutput(SlotState& s);

    const PcmRoute m_wantedRoute;
    std::optional<PcmRoute> m_route; // found at the first need
    std::array<SlotState, 3> m_slots;
    std::vector<Retired> m_retired;
    bool m_shutDown = false;
    bool m_destroying = false;
    int m_inOutputNotification = 0;
};

} // namespace course
