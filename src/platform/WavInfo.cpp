// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WavInfo.h"

#include <QFile>
#include <algorithm>
#include "platform/ContentFile.h"
#include <sndfile.h>

namespace course {

namespace {

// The fewest bits one sample of this encoding can take; 1 for encodings not listed, so
// the bound stays generous where the exact size is not known.
int minimumBitsPerSample(int format)
{
    // Masks off the container so only the sample encoding is compared.
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW: return 8;
    case SF_FORMAT_PCM_16: return 16;
    case SF_FORMAT_PCM_24: return 24;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT: return 32;
    case SF_FORMAT_DOUBLE: return 64;
    case SF_FORMAT_IMA_ADPCM:
    case SF_FORMAT_MS_ADPCM: return 4;
    default: return 1;
    }
}

} // namespace

qint64 SoundHeader::durationMs() const
{
    if (sampleRate <= 0 || frames <= 0)
        return 0;
    // Whole frames over the rate, capped at kMaxSoundMs; for example, 44100 frames at 22050 Hz
    // give 2000 ms.
    return std::min(frames * 1000 / sampleRate, kMaxSoundMs);
}

qint64 SoundHeader::playedFrames() const
{
    // The frames that fit within kMaxSoundMs at this rate; fewer than frames only for a sound
    // longer than the cap.
    return std::min(frames, kMaxSoundMs * sampleRate / 1000);
}

std::optional<SoundHeader> readSoundHeader(const QString& path, QString* why)
{
    // Fills *why only when the caller asked for a reason; the result is always empty.
    const auto fail = [why](const QString& reason) -> std::optional<SoundHeader> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    const ContentFile file(path);
    if (!file.isOpen())
        return fail(file.error());
    SF_INFO info{};
    // SF_FALSE leaves the descriptor open for the ContentFile, which owns it and closes it.
    SNDFILE* f = sf_open_fd(file.descriptor(), SFM_READ, &info, SF_FALSE);
    if (!f)
        return fail(QString::fromLocal8Bit(sf_strerror(nullptr)));
    // Only the header fields in info are needed, so the sound is closed at once.
    sf_close(f);
    if (info.samplerate < kMinSampleRate || info.samplerate > kMaxSampleRate)
        return fail(QStringLiteral("absurd sample rate %1 Hz").arg(info.samplerate));
    if (info.channels < 1 || info.channels > 64)
        return fail(QStringLiteral("absurd channel count %1").arg(info.channels));
    // Widened before multiplying so channels times rate cannot overflow int.
    if (qint64(info.channels) * info.samplerate > kMaxSamplesPerSecond)
        return fail(QStringLiteral("%1 channels at %2 Hz, more than %3 samples a second")
                        .arg(info.channels).arg(info.samplerate).arg(kMaxSamplesPerSecond));
    SoundHeader h;
    h.sampleRate = info.samplerate;
    h.channels = info.channels;
    h.claimedFrames = std::max<sf_count_t>(info.frames, 0);
    const qint64 bits = file.size() * 8;
    // The most frames the file's bytes could hold at the smallest sample size: a 1000-byte file
    // with 2 channels of 16-bit PCM gives 8000 / 32 = 250 frames, so a header claiming more is cut
    // to 250.
    const qint64 bound = bits / (qint64(info.channels) * minimumBitsPerSample(info.format));
    h.frames = std::min(h.claimedFrames, bound);
    if (h.frames <= 0)
        return fail(QStringLiteral("no samples"));
    // Sized as decoded 16-bit samples over every channel, counting only what the duration cap lets
    // play.
    if (const qint64 bytes = h.playedFrames() * h.channels * qint64(sizeof(qint16)); bytes > kMaxDecodedBytes)
        return fail(QStringLiteral("%1 MB decoded, more than %2 MB").arg(bytes >> 20).arg(kMaxDecodedBytes >> 20));
    return h;
}

std::optional<qint64> soundDurationMs(const QString& path)
{
    const auto h = readSoundHeader(path);
    if (!h)
        return std::nullopt;
    return h->durationMs();
}

namespace {
// The data length a RIFF WAVE header states, and how much of it the file holds; -1 when
// the file is no RIFF WAVE or has no data chunk.
std::pair<qint64, qint64> statedWaveData(const QString& path)
{
    QFile f;
    if (!OpenContentFile(f, path))
        return {-1, -1};
    // Only chunks that begin in the first 64 KiB are found; a later data chunk reads as none.
    const QByteArray head = f.read(64 * 1024);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return {-1, -1};
    qint64 at = 12;
    while (at + 8 <= head.size()) {
        const auto* p = reinterpret_cast<const uchar*>(head.constData() + at + 4);
        // The chunk size is a little-endian 32-bit number.
        const qint64 size = qint64(p[0]) | qint64(p[1]) << 8 | qint64(p[2]) << 16 | qint64(p[3]) << 24;
        // held counts every byte after the data chunk's 8-byte header up to the end of the file.
        if (head.mid(int(at), 4) == "data")
            return {size, f.size() - (at + 8)};
        // Chunks are padded to an even length: a size of 5 puts the next chunk 14 bytes further
        // on.
        at += 8 + size + (size & 1);
    }
    return {-1, -1};
}
} // namespace

QString soundHeaderProblem(const QString& path)
{
    QString why;
    const auto h = readSoundHeader(path, &why);
    if (!h)
        return why;
    // The checks run in order and the first problem found is the one reported; an empty string
    // means none.
    if (const auto [stated, held] = statedWaveData(path); stated > held && held >= 0)
        return QStringLiteral("header claims %1 bytes of sound, the file holds %2").arg(stated).arg(held);
    if (h->claimedFrames > h->frames)
        return QStringLiteral("header claims %1 frames, the file holds at most %2").arg(h->claimedFrames).arg(h->frames);
    if (h->frames > h->playedFrames())
        return QStringLiteral("longer than %1 minutes").arg(kMaxSoundMs / 60000);
    return {};
}

} // namespace course
