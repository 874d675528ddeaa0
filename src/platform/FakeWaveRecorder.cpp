// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakeWaveRecorder.h"

#include "platform/audio/WavWriter.h"
#include "platform/Logging.h"

namespace course {

bool FakeWaveRecorder::open(const QString& path)
{
    calls.push_back(QStringLiteral("open ") + path);
    m_recording = false;
    m_open = !path.isEmpty();
    m_path = m_open ? path : QString();
    return m_open;
}

bool FakeWaveRecorder::record()
{
    calls.push_back(QStringLiteral("record"));
    if (!m_open || noMicrophone)
        return false;
    m_recording = true;
    return true;
}

bool FakeWaveRecorder::save()
{
    calls.push_back(QStringLiteral("save"));
    if (!m_open || !m_recording)
        return false;
    m_recording = false;
    PcmSound silence;
    silence.sampleRate = 8000;
    silence.channels = 1;
    silence.samples = QByteArray(800 * 2, '\0'); // 0.1 s
    QString why;
    if (!writeWav16(m_path, silence, &why)) {
        qCWarning(lcSound) << "cannot save the recording to" << m_path << ":" << why;
        return false;
    }
    return true;
}

void FakeWaveRecorder::close()
{
    calls.push_back(QStringLiteral("close"));
    m_open = false;
    m_recording = false;
    m_path.clear();
}

} // namespace course
