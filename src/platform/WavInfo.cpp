#include "platform/WavInfo.h"

#include <QFile>
#include <sndfile.h>

namespace course {

std::optional<qint64> soundDurationMs(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    SF_INFO info{};
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!f)
        return std::nullopt;
    sf_close(f);
    if (info.samplerate <= 0 || info.frames <= 0)
        return std::nullopt;
    return info.frames * 1000 / info.samplerate;
}

} // namespace course
