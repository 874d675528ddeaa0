// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/QtWaveRecorder.h"

#include "platform/media/CaptureBuffer.h"
#include "platform/media/PcmConvert.h"
#include "platform/audio/WavWriter.h"
#include "platform/Logging.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>
#include <QScopeGuard>

namespace course {
namespace {

// Mono 16-bit at 22050 Hz is ample for a child's voice and keeps the file small; a device
// that cannot give it records in its own preferred format instead.
QAudioFormat captureFormat(const QAudioDevice& device)
{
    // Asks first for mono 16-bit at 22050 Hz; failing that, for the device's preferred format with
    // only its sample format switched to Int16; failing that too, for the preferred format as it
    // is, whose samples toInt16 converts when the recording is saved.
    QAudioFormat wanted;
    wanted.setSampleRate(22050);
    wanted.setChannelCount(1);
    wanted.setSampleFormat(QAudioFormat::Int16);
    if (device.isFormatSupported(wanted))
        return wanted;
    QAudioFormat preferred = device.preferredFormat();
    QAudioFormat int16 = preferred;
    int16.setSampleFormat(QAudioFormat::Int16);
    return device.isFormatSupported(int16) ? int16 : preferred;
}

} // namespace

// The capture buffer is sized to kMaxCaptureBytes, 10 × 60 × 22050 × 2 = 26,460,000 bytes: ten
// minutes of mono 16-bit at 22050 Hz, fewer minutes in a fallback format with more channels or a
// higher rate.
QtWaveRecorder::QtWaveRecorder(QObject* parent)
    : QObject(parent), m_buffer(new CaptureBuffer(kMaxCaptureBytes, this))
{
    // Opened for writing once for the recorder's whole life; each capture only clears it, so every
    // new QAudioSource can write into it straight away.
    m_buffer->open(QIODevice::WriteOnly);
}

QtWaveRecorder::~QtWaveRecorder()
{
    // Ends any running QAudioSource before the buffer, a child of this object, is deleted by the
    // QObject destructor.
    stopCapture();
}

bool QtWaveRecorder::start(const QString& path)
{
    // A recording still running is dropped unsaved, and its buffer and path are cleared.
    discard();
    if (path.isEmpty())
        return false;
    m_path = path;
    // m_open stays set even when capture() fails, so a later stopAndSave() still writes a file
    // although no microphone ever started.
    m_open = true;
    return capture();
}

bool QtWaveRecorder::capture()
{
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) {
        qCWarning(lcSound) << "no microphone: nothing is recorded";
        return false;
    }
    // Kept so stopAndSave() can label the bytes with the rate, channel count and sample format
    // they were actually captured in.
    m_format = captureFormat(device);
    m_buffer->clear();
    m_source = new QAudioSource(device, m_format); // no parent: see QtSoundDevice.cpp
    m_source->start(m_buffer);
    // An error right after start() tears the source down; the recording stays open with nothing
    // captured.
    if (m_source->error() != QAudio::NoError) {
        qCWarning(lcSound) << "the microphone did not start:" << m_source->error();
        stopCapture();
        return false;
    }
    return true;
}

bool QtWaveRecorder::stopAndSave()
{
    if (!m_open)
        return false;
    // Capture stops first so the buffer no longer grows while it is read; the guard then runs
    // discard() on every exit, saved or not.
    stopCapture();
    auto end = qScopeGuard([this] { discard(); });

    PcmSound sound;
    sound.sampleRate = m_format.sampleRate();
    sound.channels = m_format.channelCount();
    sound.samples = toInt16(m_buffer->data(), m_format.sampleFormat());
    // A rate or channel count that is not positive means no capture ever set the format.
    if (sound.sampleRate <= 0 || sound.channels <= 0) {
        // Nothing was ever captured: an empty recording is still a valid file.
        sound.sampleRate = 22050;
        sound.channels = 1;
        sound.samples.clear();
    }
    QString why;
    // On failure the reason is logged and false is returned; the guard still discards the capture
    // and the path.
    if (!writeWav16(m_path, sound, &why)) {
        qCWarning(lcSound) << "cannot save the recording to" << m_path << ":" << why;
        return false;
    }
    return true;
}

void QtWaveRecorder::discard()
{
    stopCapture();
    m_buffer->clear();
    m_open = false;
    m_path.clear();
}

void QtWaveRecorder::stopCapture()
{
    if (!m_source)
        return;
    QAudioSource* source = m_source;
    // Cleared before stop() and delete, so isRecording() already answers false and a nested call
    // returns at once.
    m_source = nullptr;
    source->stop();
    delete source;
}

} // namespace course
