// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The course's sound device: three slots that sound together (music under narration and
// under the recording's playback). The shell's PlaySound / PlayAfterCurrent / StopSound
// talk only to this.
#include <QString>
#include <QtGlobal>

namespace course {

class SoundDevice {
public:
    enum Slot : qint16 { Music = 1, Narration = 2, Recording = 3 };
    static constexpr Slot kSlots[] = {Music, Narration, Recording};

    virtual ~SoundDevice() = default;

    // Prepares the output; false means there is no usable device (the course runs silent).
    virtual bool initialise() = 0;
    // Ends what the slot plays and plays path on it. path is a file-system path (already
    // resolved), or "" when the content file is missing: then the slot stays silent.
    virtual void start(Slot slot, const QString& path, bool loop) = 0;
    // Silences the slot. Harmless when it is silent.
    virtual void stop(Slot slot) = 0;
    // True while the slot plays a sound that is not looping, or a looping one in its first
    // pass. Never stays true forever.
    virtual bool busy(Slot slot) const = 0;
    // Releases the audio output cleanly (program exit).
    virtual void shutdown() {}
};

} // namespace course
