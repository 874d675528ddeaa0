// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wave-audio recorder behind MMControl1. The shell turns the command strings
// ("open", "record", "Save", "close") into these calls. Every call fails quietly:
// false means nothing happened (no microphone, unwritable folder, device not open).
#include <QString>

namespace course {

class WaveRecorder {
public:
    virtual ~WaveRecorder() = default;
    // Prepares a new recording for path (a file-system path); does not record yet.
    virtual bool open(const QString& path) = 0;
    // Starts capturing from the default input.
    virtual bool record() = 0;
    // Writes what was captured so far to the opened path as a WAV file.
    virtual bool save() = 0;
    // Stops capturing and forgets what was not saved. Harmless when not open.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
};

} // namespace course
