// Sound headers from untrusted content: lengths from the data present, capped, absurd
// rates refused; the fake device's log stays bounded.
#include "support/TestPlatform.h"

#include "platform/WavInfo.h"
#include "platform/audio/WavDecoder.h"

#include <QFile>
#include <QtEndian>

namespace course {
namespace {

// A 16-bit mono WAV of `frames` silent frames whose header states `rate` and, when given,
// a data length of `claimedBytes`.
void writeRawWav(const QString& path, quint32 rate, quint32 frames, quint32 claimedBytes = 0)
{
    const quint32 dataBytes = frames * 2;
    const quint32 stated = claimedBytes ? claimedBytes : dataBytes;
    QByteArray b("RIFF");
    const auto u32 = [&b](quint32 v) {
        char x[4];
        qToLittleEndian(v, x);
        b.append(x, 4);
    };
    const auto u16 = [&b](quint16 v) {
        char x[2];
        qToLittleEndian(v, x);
        b.append(x, 2);
    };
    u32(36 + stated);
    b += "WAVEfmt ";
    u32(16);
    u16(1);        // PCM
    u16(1);        // mono
    u32(rate);
    u32(rate * 2); // bytes per second
    u16(2);        // block
    u16(16);       // bits
    b += "data";
    u32(stated);
    b += QByteArray(qsizetype(dataBytes), '\0');
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

class SoundHeadersTest : public CourseTest {};

TEST_F(SoundHeadersTest, LengthsComeFromTheDataPresentAndAreCapped)
{
    const QString small = dir.filePath("small.wav");     // 850 bytes
    const QString slow = dir.filePath("slow.wav");       // 200 KB
    const QString bloated = dir.filePath("bloated.wav"); // claims 2 GB of data
    const QString long_ = dir.filePath("long.wav");      // ten minutes of 1 kHz
    const QString fine = dir.filePath("fine.wav");
    writeRawWav(small, 1, 403);
    writeRawWav(slow, 1, 100000);
    writeRawWav(bloated, 8000, 8000, 0x7fffffd0);
    writeRawWav(long_, 1000, 600000);
    writeRawWav(fine, 8000, 4000);

    const struct {
        QString path;
        std::optional<qint64> durationMs;
        bool trusted; // what the content checker says
    } cases[] = {
        {small, std::nullopt, false},
        {slow, std::nullopt, false},
        {bloated, 1000, false},
        {long_, kMaxSoundMs, false},
        {fine, 500, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(soundDurationMs(c.path), c.durationMs) << qPrintable(c.path);
        EXPECT_EQ(soundHeaderProblem(c.path).isEmpty(), c.trusted) << qPrintable(c.path);
        const auto decoded = decodeSoundFile(c.path);
        EXPECT_EQ(decoded.has_value(), c.durationMs.has_value()) << qPrintable(c.path);
        if (decoded) {
            EXPECT_LE(decoded->durationMs(), kMaxSoundMs) << qPrintable(c.path);
        }
    }

    // On the fake device the slot is busy for the capped length, not for days.
    sound->selectSlot(2);
    sound->setFileName(long_);
    sound->action(SoundDevice::Open);
    sound->action(SoundDevice::Play);
    EXPECT_EQ(sound->endsAt(2), clock.nowMs() + kMaxSoundMs);
}

TEST_F(SoundHeadersTest, TheFakeDevicesLogKeepsOnlyTheLatestCalls)
{
    for (int i = 0; i < 3 * FakeSoundDevice::kMaxCalls; ++i)
        sound->selectSlot(qint16(1 + i % 3));
    EXPECT_LE(sound->calls.size(), FakeSoundDevice::kMaxCalls);
    EXPECT_EQ(sound->calls.last(), QStringLiteral("slot %1").arg(1 + (3 * FakeSoundDevice::kMaxCalls - 1) % 3));
}

} // namespace
} // namespace course
