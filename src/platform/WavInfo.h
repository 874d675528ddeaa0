#pragma once
#include <QString>
#include <optional>

namespace course {

// A course sound is seconds long: no sound is played or waited for longer than this.
inline constexpr qint64 kMaxSoundMs = 5 * 60 * 1000;
// Sample rates outside this range are absurd headers (no speech lives at 1 Hz).
inline constexpr int kMinSampleRate = 1000;
inline constexpr int kMaxSampleRate = 768000;

// What a sound file's header says, checked against the file's size.
struct SoundHeader {
    int sampleRate = 0;
    int channels = 0;
    qint64 claimedFrames = 0; // as the header states
    qint64 frames = 0;        // no more than the data present can hold
    qint64 durationMs() const; // of `frames`, capped at kMaxSoundMs
};

// Reads the header of a sound file libsndfile can decode; nullopt and *why when it cannot
// or when the header is absurd (sample rate, channel count).
std::optional<SoundHeader> readSoundHeader(const QString& path, QString* why = nullptr);

// Duration in milliseconds of a sound file libsndfile can decode (as readSoundHeader,
// never above kMaxSoundMs), nullopt otherwise.
std::optional<qint64> soundDurationMs(const QString& path);

// For the content checker: why a sound's header cannot be trusted ("" when it can). Beyond
// what readSoundHeader refuses: more frames claimed than the file holds, or a length
// beyond kMaxSoundMs.
QString soundHeaderProblem(const QString& path);

} // namespace course
