// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a sound file (any WAV encoding libsndfile knows: PCM 8/16/24/32 bit, float,
// IMA and MS ADPCM, mu-law, A-law, ...) into 16-bit PCM in memory.
#include "platform/audio/PcmSound.h"
#include "platform/WavInfo.h"

#include <QString>
#include <optional>

namespace course {

// Longer files are cut at kMaxSoundMs so that a huge or corrupt header cannot exhaust
// memory; absurd sample rates are refused (WavInfo.h).

// Returns nothing when the file is missing or cannot be decoded; *why then says why.
std::optional<PcmSound> decodeSoundFile(const QString& path, QString* why = nullptr);

} // namespace course
