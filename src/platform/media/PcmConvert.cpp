// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/PcmConvert.h"

#include "platform/WavInfo.h"

#include <cmath>
#include <cstring>

namespace course {
namespace {

qint16 clampToInt16(double v)
{
    // Bounds before rounding, so an overshoot such as 40000.0 becomes 32767 instead of wrapping
    // round.
    return qint16(std::lround(qBound(-32768.0, v, 32767.0)));
}

template<typename T>
T sampleAt(const QByteArray& raw, qint64 index)
{
    T v;
    std::memcpy(&v, raw.constData() + index * qint64(sizeof(T)), sizeof(T));
    return v;
}

} // namespace

PcmSound convertPcm(const PcmSound& in, int sampleRate, int channels)
{
    // Only mono and stereo outputs are made; any other channel count, or empty input, gives an
    // empty sound.
    if (in.isEmpty() || sampleRate <= 0 || channels < 1 || channels > 2)
        return {};
    if (in.sampleRate == sampleRate && in.channels == channels)
        return in;

    const auto* src = reinterpret_cast<const qint16*>(in.samples.constData());
    const qint64 inFrames = in.frames();
    // Scales by the rate ratio and never drops below one frame: 44100 frames at 44100 Hz become
    // 22050 at 22050 Hz.
    const qint64 outFrames = qMax<qint64>(1, inFrames * sampleRate / in.sampleRate);
    // A slow sound raised to a fast device's rate grows with the ratio: held to the same
    // budget as a decoded file.
    if (outFrames * channels * qint64(sizeof(qint16)) > kMaxDecodedBytes)
        return {};
    // Output frame o reads input position o * step; from 22050 to 44100 the step is 0.5, so output
    // 3 sits at input 1.5.
    const double step = double(in.sampleRate) / double(sampleRate);

    PcmSound out;
    out.sampleRate = sampleRate;
    out.channels = channels;
    out.samples.resize(outFrames * out.bytesPerFrame());
    auto* dst = reinterpret_cast<qint16*>(out.samples.data());

    // One input frame as `channels` values, remixed on the way.
    auto frameValue = [&](qint64 f, int c) -> double {
        if (in.channels == channels)
            return src[f * in.channels + c];
        // Mono input gives every output channel the same value; otherwise stereo input is averaged
        // into one.
        if (in.channels == 1)
            return src[f];
        return (double(src[f * 2]) + double(src[f * 2 + 1])) / 2.0;
    };

    for (qint64 o = 0; o < outFrames; ++o) {
        const double pos = double(o) * step;
        // Both neighbours are held to the last input frame, so positions past the end repeat it
        // instead of reading beyond the buffer.
        const qint64 i0 = qMin<qint64>(qint64(pos), inFrames - 1);
        const qint64 i1 = qMin<qint64>(i0 + 1, inFrames - 1);
        // At pos 1.5, t is 0.5 and the result is half of frame 1 plus half of frame 2.
        const double t = pos - double(i0);
        for (int c = 0; c < channels; ++c)
            dst[o * channels + c] =
                clampToInt16(frameValue(i0, c) * (1.0 - t) + frameValue(i1, c) * t);
    }
    return out;
}

QByteArray toInt16(const QByteArray& raw, QAudioFormat::SampleFormat format)
{
    qint64 count = 0;
    switch (format) {
    case QAudioFormat::Int16:
        return raw.left(raw.size() - raw.size() % 2);
    case QAudioFormat::UInt8: count = raw.size(); break;
    case QAudioFormat::Int32: count = raw.size() / 4; break;
    case QAudioFormat::Float: count = raw.size() / 4; break;
    default: return {};
    }
    QByteArray out(count * qint64(sizeof(qint16)), Qt::Uninitialized);
    auto* dst = reinterpret_cast<qint16*>(out.data());
    for (qint64 i = 0; i < count; ++i) {
        switch (format) {
        case QAudioFormat::UInt8:
            // Unsigned 8-bit centres on 128: 0 becomes -32768 and 255 becomes 32512.
            dst[i] = qint16((int(quint8(raw[i])) - 128) << 8);
            break;
        case QAudioFormat::Int32:
            // Keeps the top 16 bits of each 32-bit sample.
            dst[i] = qint16(sampleAt<qint32>(raw, i) >> 16);
            break;
        default: {
            const float f = sampleAt<float>(raw, i);
            // Floats in -1..1 scale to ±32767; NaN or infinity become silence.
            dst[i] = clampToInt16(std::isfinite(f) ? double(f) * 32767.0 : 0.0);
        }
        }
    }
    return out;
}

} // namespace course
