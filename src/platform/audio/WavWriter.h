// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes 16-bit PCM as a WAV file. The file appears complete or not at all: a failed
// write leaves an older file at the path untouched.
#include "platform/audio/PcmSound.h"

#include <QString>

namespace course {

bool writeWav16(const QString& path, const PcmSound& sound, QString* why = nullptr);

} // namespace course
