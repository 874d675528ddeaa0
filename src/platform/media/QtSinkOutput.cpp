// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/QtSinkOutput.h"

#include "platform/Logging.h"

#include <QMediaDevices>

// Qt 6.4 gives the platform half of a QAudioSink the sink's parent as its own parent and
// deletes it from the sink's destructor too: a sink with a parent is deleted twice when
// that parent goes. The sink here therefore has no parent and is deleted explicitly.
//
// The sink runs in push mode: in pull mode the 6.4 PulseAudio sink stops asking for data
// once its buffer is full and waits for readyRead, which a source held in memory never
// emits.

namespace course {

QAudioFormat Int16AudioFormat(int rate, int channels)
{
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QtSinkOutput::~QtSinkOutput()
{
    if (m_sink) {
        m_sink->disconnect(this);
        m_sink->stop();
        delete m_sink;
    }
}

bool QtSinkOutput::start(int sampleRate, int channels, qint64 bufferBytes)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return false;
    m_sink = new QAudioSink(device, Int16AudioFormat(sampleRate, channels));
    m_sink->setBufferSize(int(bufferBytes));
    connect(m_sink, &QAudioSink::stateChanged, this, &QtSinkOutput::onState);
    m_in = m_sink->start();
    if (!m_in || (m_sink->error() != QAudio::NoError && m_sink->error() != QAudio::UnderrunError)) {
        qCWarning(lcSound) << "audio output failed to start:" << m_sink->error();
        return false;
    }
    return true;
}

qint64 QtSinkOutput::bytesFree() const { return m_sink ? m_sink->bytesFree() : 0; }

qint64 QtSinkOutput::bufferSize() const { return m_sink ? m_sink->bufferSize() : 0; }

qint64 QtSinkOutput::write(const QByteArray& data)
{
    return m_in ? qMax<qint64>(0, m_in->write(data)) : 0;
}

bool QtSinkOutput::sounding() const
{
    return m_sink && (m_sink->state() == QAudio::ActiveState || m_sink->state() == QAudio::IdleState);
}

void QtSinkOutput::onState(QAudio::State state)
{
    if (state == QAudio::StoppedState && m_sink->error() != QAudio::NoError) {
        qCWarning(lcSound) << "audio output stopped with an error:" << m_sink->error();
        emit failed();
    } else if (state == QAudio::IdleState) {
        emit ranDry();
    }
}

} // namespace course
