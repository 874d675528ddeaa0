// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <optional>

namespace course {

// A course sound is seconds long: no sound is played or waited for longer than this.
inline constexpr qint64 kMaxSoundMs = 5 * 60 * 1000;
// Sample rates outside this range are absurd headers (no speech lives at 1 Hz).
inline constexpr int kMinSampleRate = 1000;
inline constexpr int kMaxSampleRate = 768000;
// Samples a second over all channels: stereo at the highest rate, or more channels at lower
// rates. A header beyond this asks for a torrent of samples no course sound needs.
inline constexpr qint64 kMaxSamplesPerSecond = 2 * qint64(kMaxSampleRate);
// The most a sound may take decoded (16-bit samples of every channel of the part played):
// five minutes of CD-quality stereo fit, a header that promises more is refused rather
// than read.
inline constexpr qint64 kMaxDecodedBytes = 64 * 1024 * 1024;

// What a sound file's header says, checked against the file's size.
struct SoundHeader {
    int sampleRate = 0;
    int channels = 0;
    qint64 claimedFrames = 0; // as the header states
    qint64 frames = 0;        // no more than the data present can hold
    qint64 durationMs() const; // of `frames`, capped at kMaxSoundMs
    qint64 playedFrames() const; // `frames`, capped at kMaxSoundMs
};

// The one rule on which sounds the course plays, shared by the player, the silent device
// and the content checker: the header of a sound file libsndfile can decode, or nullopt
// and *why when it cannot, when the header is absurd (sample rate, channel count, samples
// a second), when it holds no samples, or when the part played would decode to more than
// kMaxDecodedBytes.
std::optional<SoundHeader> readSoundHeader(const QString& path, QString* why = nullptr);

// Duration in milliseconds of a sound file libsndfile can decode (as readSoundHeader,
// never above kMaxSoundMs), nullopt otherwise.
std::optional<qint64> soundDurationMs(const QString& path);

// For the content checker: why a sound's header cannot be trusted ("" when it can). Beyond
// what readSoundHeader refuses, the sound plays in part only: more frames claimed than the
// file holds, or a length beyond kMaxSoundMs.
QString soundHeaderProblem(const QString& path);

} // namespace course
