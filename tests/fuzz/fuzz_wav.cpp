// Sound headers and decoding: whatever a file claims, lengths stay within the file and
// the cap.
#include "platform/WavInfo.h"
#include "platform/audio/WavDecoder.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.wav"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    if (const auto ms = course::soundDurationMs(path); ms && (*ms < 0 || *ms > course::kMaxSoundMs))
        __builtin_trap();
    course::soundHeaderProblem(path);
    if (const auto sound = course::decodeSoundFile(path)) {
        if (sound->durationMs() > course::kMaxSoundMs)
            __builtin_trap();
    }
    return 0;
}
