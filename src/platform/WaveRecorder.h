// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wave-audio recorder behind the lessons' record and play-back buttons. Every call
// fails quietly: false means nothing happened (no microphone, unwritable folder, nothing
// recording).
#include <QString>

namespace course {

class WaveRecorder {
public:
    virtual ~WaveRecorder() = default;
    // Begins a new take for path (a file-system path), dropping any earlier one, and starts
    // capturing from the default input. False when capturing could not start; the take is
    // still begun when path is not empty, so a device may save it empty.
    virtual bool start(const QString& path) = 0;
    // Ends the take and writes what was captured to its path as a WAV file.
    virtual bool stopAndSave() = 0;
    // Ends the take and forgets what was not saved. Harmless when there is none.
    virtual void discard() = 0;
    virtual bool isRecording() const = 0;
};

} // namespace course
