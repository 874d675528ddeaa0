// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoded audio held in memory: interleaved signed 16-bit samples, ready for a sink.
#include <QByteArray>
#include <QtGlobal>

namespace course {

struct PcmSound {
    QByteArray samples; // interleaved qint16, native byte order
    int sampleRate = 0;
    int channels = 0;

    qint64 bytesPerFrame() const { return qint64(channels) * qint64(sizeof(qint16)); }
    qint64 frames() const { return channels > 0 ? samples.size() / bytesPerFrame() : 0; }
    qint64 durationMs() const { return sampleRate > 0 ? frames() * 1000 / sampleRate : 0; }
    bool isEmpty() const { return frames() == 0 || sampleRate <= 0; }
};

} // namespace course
