// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakeWaveRecorder.h"

#include "platform/audio/WavWriter.h"
#include "platform/Logging.h"

namespace course {

bool FakeWaveRecorder::start(const QString& path)
{
    calls.push_back(QStringLiteral("start ") + path);
    m_path = path;
    // The path is stored even when the start fails.
    m_recording = !path.isEmpty() && !noMicrophone;
    return m_recording;
}

bool FakeWaveRecorder::stopAndSave()
{
    calls.push_back(QStringLiteral("stopAndSave"));
    // State is copied first because end() clears it.
    const bool wasRecording = m_recording;
    const QString path = m_path;
    end();
    if (!wasRecording)
        return false;
    PcmSound silence;
    silence.sampleRate = 8000;
    silence.channels = 1;
    // 800 frames of 16-bit mono at 8000 Hz gives 1600 zero bytes, 0.1 s of sound.
    silence.samples = QByteArray(800 * 2, '\0'); // 0.1 s
    QString why;
    if (!writeWav16(path, silence, &why)) {
        qCWarning(lcSound) << "cannot save the recording to" << path << ":" << why;
        return false;
    }
    return true;
}

void FakeWaveRecorder::discard()
{
    calls.push_back(QStringLiteral("discard"));
    end();
}

// Shared by stopAndSave and discard, so after either the recorder is idle with no path.
void FakeWaveRecorder::end()
{
    m_recording = false;
    m_path.clear();
}

} // namespace course
