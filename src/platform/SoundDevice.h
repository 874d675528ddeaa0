// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course's sound device: three slots driven through the roles of its settings
// (output setting, slot selector, action, loop switch, file name, ready status, busy
// status). The shell's PlaySound / PlayAfterCurrent / StopSound talk only to this.
#include <QString>
#include <QtGlobal>

namespace course {

class SoundDevice {
public:
    enum Action { Initialise = 1, Open = 2, Play = 3, Stop = 5 };
    enum Slot : qint16 { Music = 1, Narration = 2, Recording = 3 };

    virtual ~SoundDevice() = default;

    virtual void setOutput(int value) = 0;
    virtual void selectSlot(qint16 slot) = 0;
    // Acts on the selected slot: 1 initialise the device, 2 open the file named by the
    // file name, 3 play the opened file, 5 stop the slot.
    virtual void action(int value) = 0;
    virtual void setLoop(bool loop) = 0;
    // A file-system path (already resolved), or "" when the content file is missing.
    virtual void setFileName(const QString& path) = 0;
    // Read right after initialising; > 0 means there is no usable device.
    virtual qint16 readyStatus() const = 0;
    // Non-zero while the selected slot plays. Never stays non-zero forever.
    virtual qint16 busyStatus() const = 0;
    // Releases the audio output cleanly (program exit).
    virtual void shutdown() {}
};

} // namespace course
