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
    bool start(const QString& path) override;
    bool stopAndSave() override;
    void discard() override;
    bool isRecording() const override { return m_recording; }

    // "start <path>", "stopAndSave", "discard", in call order.
    std::vector<QString> calls;
    // Simulates a machine without a microphone: start() fails.
    bool noMicrophone = false;

private:
    void end();

    bool m_recording = false;
    QString m_path;
};

} // namespace course
