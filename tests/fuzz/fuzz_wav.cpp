// SPDX-License-Identifier: GPL-3.0-or-later
// Sound headers and decoding: whatever a file claims, lengths stay within the file and
// the cap.
#include "platform/WavInfo.h"
#include "platform/audio/WavDecoder.h"

#include "InputFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = writeInputFile("fuzz.wav", data, size);
    if (path.isEmpty())
        return 0;
    if (const auto ms = course::soundDurationMs(path); ms && (*ms < 0 || *ms > course::kMaxSoundMs))
        __builtin_trap();
    course::soundHeaderProblem(path);
    if (const auto sound = course::decodeSoundFile(path)) {
        if (sound->durationMs() > course::kMaxSoundMs)
            __builtin_trap();
    }
    return 0;
}
