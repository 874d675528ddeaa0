#include "platform/audio/WavDecoder.h"

#include "platform/ContentFile.h"
#include "platform/audio/SndfileLibrary.h"

#include <algorithm>
#include <memory>

namespace course {
namespace {

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sndfile::close(f); }
};

std::optional<PcmSound> fail(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return std::nullopt;
}

// Files with more than two channels are folded down to mono by averaging.
QByteArray foldToMono(const QVector<qint16>& in, int channels, qint64 frames)
{
    QByteArray out(frames * qint64(sizeof(qint16)), Qt::Uninitialized);
    auto* dst = reinterpret_cast<qint16*>(out.data());
    for (qint64 f = 0; f < frames; ++f) {
        int sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += in[f * channels + c];
        dst[f] = qint16(sum / channels);
    }
    return out;
}

} // namespace

std::optional<PcmSound> decodeSoundFile(const QString& path, QString* why)
{
    if (path.isEmpty())
        return fail(why, QStringLiteral("no file name"));
    const ContentFile content(path);
    if (!content.isOpen())
        return fail(why, content.error());

    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sndfile::openFd(content.descriptor(), SFM_READ, &info, SF_FALSE));
    if (!file)
        return fail(why, QString::fromUtf8(sndfile::strerror(nullptr)));
    if (info.channels <= 0 || info.channels > 64 || info.samplerate < kMinSampleRate
        || info.samplerate > kMaxSampleRate || info.frames < 0)
        return fail(why, QStringLiteral("bad header"));

    // Float files may overshoot [-1, 1]: clip instead of letting samples wrap around.
    sndfile::command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

    // Never more frames than the file can hold, whatever its header claims.
    const auto header = readSoundHeader(path);
    const qint64 present = header ? header->frames : 0;
    const qint64 maxFrames = kMaxSoundMs * info.samplerate / 1000;
    const qint64 wanted = std::min({qint64(info.frames), maxFrames, present});
    QVector<qint16> data(wanted * info.channels);
    const qint64 got = wanted > 0 ? sndfile::readfShort(file.get(), data.data(), wanted) : 0;
    if (got <= 0)
        return fail(why, QStringLiteral("no audio data"));

    PcmSound sound;
    sound.sampleRate = info.samplerate;
    if (info.channels <= 2) {
        sound.channels = info.channels;
        sound.samples = QByteArray(reinterpret_cast<const char*>(data.constData()),
                                   got * info.channels * qint64(sizeof(qint16)));
    } else {
        sound.channels = 1;
        sound.samples = foldToMono(data, info.channels, got);
    }
    return sound;
}

} // namespace course
