// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voice recorder on the real default input: captures 16-bit audio into memory from
// start() until stopAndSave() writes it out as a WAV file.
#include "platform/WaveRecorder.h"

#include <QAudioFormat>
#include <QObject>

#include <QAudioSource>

namespace course {

class CaptureBuffer;

class QtWaveRecorder : public QObject, public WaveRecorder {
    Q_OBJECT
public:
    explicit QtWaveRecorder(QObject* parent = nullptr);
    ~QtWaveRecorder() override;

    bool start(const QString& path) override;
    bool stopAndSave() override;
    void discard() override;
    bool isRecording() const override { return m_source != nullptr; }

    // Ten minutes of speech at the preferred format; more is dropped.
    static constexpr qint64 kMaxCaptureBytes = 10LL * 60 * 22050 * 2;

private:
    bool capture();
    void stopCapture();

    bool m_open = false;
    QString m_path;
    QAudioFormat m_format;
    QAudioSource* m_source = nullptr; // owned
    CaptureBuffer* m_buffer = nullptr;
};

} // namespace course
