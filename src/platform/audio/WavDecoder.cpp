// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/WavDecoder.h"

#include "platform/ContentFile.h"

#include <QList>
#include <sndfile.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

namespace course {
namespace {

struct SndFileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

std::optional<PcmSound> fail(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return std::nullopt;
}

// Files with more than two channels are folded down to mono by averaging.
void appendFoldedToMono(QByteArray& out, const qint16* in, int channels, qint64 frames)
{
    const qint64 at = out.size();
    out.resize(at + frames * qint64(sizeof(qint16)));
    auto* dst = reinterpret_cast<qint16*>(out.data() + at);
    for (qint64 f = 0; f < frames; ++f) {
        int sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += in[f * channels + c];
        dst[f] = qint16(sum / channels);
    }
}

// Frames read at a time: the file's own channels are held a piece at a time, never whole.
constexpr qint64 kPieceFrames = 4096;

} // namespace

std::optional<PcmSound> decodeSoundFile(const QString& path, QString* why)
{
    if (path.isEmpty())
        return fail(why, QStringLiteral("no file name"));
    const ContentFile content(path);
    if (!content.isOpen())
        return fail(why, content.error());

    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open_fd(content.descriptor(), SFM_READ, &info, SF_FALSE));
    if (!file)
        return fail(why, QString::fromUtf8(sf_strerror(nullptr)));
    if (info.channels <= 0 || info.channels > 64 || info.samplerate < kMinSampleRate
        || info.samplerate > kMaxSampleRate || info.frames < 0)
        return fail(why, QStringLiteral("bad header"));

    // The rule the content checker applies too; the frames read never exceed its bound,
    // whatever this opening of the file claims.
    const auto header = readSoundHeader(path, why);
    if (!header)
        return std::nullopt;
    if (header->channels != info.channels || header->sampleRate != info.samplerate)
        return fail(why, QStringLiteral("the file changed while it was read"));

    // Float files may overshoot [-1, 1]: clip instead of letting samples wrap around.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

    // The sound grows by what was read, not by what the header promised.
    PcmSound sound;
    sound.sampleRate = info.samplerate;
    sound.channels = info.channels <= 2 ? info.channels : 1;
    try {
        std::vector<qint16> piece(size_t(kPieceFrames * info.channels));
        for (qint64 left = header->playedFrames(); left > 0;) {
            const qint64 got = sf_readf_short(file.get(), piece.data(), std::min(left, kPieceFrames));
            if (got <= 0)
                break;
            if (info.channels <= 2)
                sound.samples.append(reinterpret_cast<const char*>(piece.data()),
                                     got * info.channels * qint64(sizeof(qint16)));
            else
                appendFoldedToMono(sound.samples, piece.data(), info.channels, got);
            left -= got;
        }
    } catch (const std::bad_alloc&) {
        return fail(why, QStringLiteral("not enough memory"));
    }
    if (sound.samples.isEmpty())
        return fail(why, QStringLiteral("no audio data"));
    return sound;
}

} // namespace course
