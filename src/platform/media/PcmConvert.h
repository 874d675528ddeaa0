// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Format changes between what a file or a microphone delivers and what a device takes.
#include "platform/audio/PcmSound.h"

#include <QAudioFormat>

namespace course {

// Resamples (linear interpolation, plenty for speech and effects) and maps mono to
// stereo or stereo to mono. Empty when the result would exceed kMaxDecodedBytes.
PcmSound convertPcm(const PcmSound& in, int sampleRate, int channels);

// Turns raw device samples of any QAudioFormat sample type into signed 16-bit.
QByteArray toInt16(const QByteArray& raw, QAudioFormat::SampleFormat format);

} // namespace course
