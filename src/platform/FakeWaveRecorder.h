// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recorder for tests and silent runs: remembers every call and saves a short silent
// WAV, so the recording's playback has a real file to play.
#include "platform/WaveRecorder.h"

#include <QString>
#include <vector>

namespace course {

class FakeWaveRecorder : public WaveRecorder {
public:
    bool open(const QString& path) override;
    bool record() override;
    bool save() override;
    void close() override;
    bool isOpen() const override { return m_open; }
    bool isRecording() const { return m_recording; }

    // "open <path>", "record", "save", "close", in call order.
    std::vector<QString> calls;
    // Simulates a machine without a microphone: record() fails.
    bool noMicrophone = false;

private:
    bool m_open = false;
    bool m_recording = false;
    QString m_path;
};

} // namespace course
