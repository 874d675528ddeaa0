// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stream on the multimedia stack's audio sink: the portable route.
#include "platform/media/PcmOutput.h"

#include <QAudioSink>
#include <QPointer>

namespace course {

// Interleaved signed 16-bit samples at `rate`, in `channels` channels.
QAudioFormat Int16AudioFormat(int rate, int channels);

class QtSinkOutput : public PcmOutput {
    Q_OBJECT
public:
    ~QtSinkOutput() override;

    bool start(int sampleRate, int channels, qint64 bufferBytes) override;
    qint64 bytesFree() const override;
    qint64 bufferSize() const override;
    qint64 write(const QByteArray& data) override;
    bool sounding() const override;

private:
    void onState(QAudio::State state);

    QAudioSink* m_sink = nullptr; // owned; must not get a parent (see .cpp)
    QPointer<QIODevice> m_in;     // the sink's input, owned by the sink
};

} // namespace course
