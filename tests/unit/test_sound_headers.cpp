// SPDX-License-Identifier: GPL-3.0-or-later
// Sound headers from untrusted content: lengths from the data present, capped, absurd
// rates and sounds beyond the memory budget refused alike by the player, the silent device
// and the content checker; the fake device's log stays bounded.
#include "support/TestPlatform.h"

#include "platform/WavInfo.h"
#include "platform/audio/WavDecoder.h"
#include "shell/screens/ContentCheck.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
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

void appendLe(QByteArray& b, quint64 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b.append(char(v >> (8 * i)));
}

// A 16-bit PCM header (RIFF or Wave64) over `dataBytes` of data that are a hole: the file
// claims its size but takes a few kilobytes on disk.
void writeSparseWave(const QString& path, bool w64, int channels, int rate, qint64 dataBytes)
{
    QByteArray fmt;
    appendLe(fmt, 1, 2);
    appendLe(fmt, quint64(channels), 2);
    appendLe(fmt, quint64(rate), 4);
    appendLe(fmt, quint64(rate) * quint64(channels) * 2, 4);
    appendLe(fmt, quint64(channels) * 2, 2);
    appendLe(fmt, 16, 2);
    QByteArray b;
    if (w64) {
        const QByteArray tail = QByteArray::fromHex("f3acd3118cd100c04f8edb8a");
        const qint64 head = 16 + 8 + 16 + 16 + 8 + fmt.size() + 16 + 8;
        b += "riff" + QByteArray::fromHex("2e91cf11a5d628db04c10000");
        appendLe(b, quint64(head + dataBytes), 8);
        b += "wave" + tail + "fmt " + tail;
        appendLe(b, quint64(24 + fmt.size()), 8);
        b += fmt + "data" + tail;
        appendLe(b, quint64(24 + dataBytes), 8);
    } else {
        b += "RIFF";
        appendLe(b, quint64(qMin<qint64>(36 + dataBytes, 0xffffffff)), 4);
        b += "WAVEfmt ";
        appendLe(b, 16, 4);
        b += fmt + "data";
        appendLe(b, quint64(qMin<qint64>(dataBytes, 0xffffffff)), 4);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(b), b.size());
    ASSERT_TRUE(f.resize(b.size() + dataBytes));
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
    sound->start(SoundDevice::Narration, long_, false);
    EXPECT_EQ(sound->endsAt(2), clock.nowMs() + kMaxSoundMs);
}

// Headers within the format's limits over holes of gigabytes: what would decode beyond the
// budget is refused by the player, the silent device (it makes nothing wait) and the
// checker alike; a sparse file within the budget plays its first minutes.
TEST_F(SoundHeadersTest, SparseFilesBeyondTheBudgetAreRefusedByPlayerAndCheckerAlike)
{
    constexpr qint64 kGiB = 1024 * 1024 * 1024;
    const struct {
        const char* name;
        bool w64;
        int channels;
        int rate;
        qint64 dataBytes;
        bool plays;
    } cases[] = {
        {"riff_64ch_768k.wav", false, 64, 768000, 0xfffffff0, false},
        {"w64_64ch_768k.wav", true, 64, 768000, 32 * kGiB, false},
        {"riff_2ch_768k.wav", false, 2, 768000, 0xfffffff0, false},
        {"w64_1ch_22k.wav", true, 1, 22050, 32 * kGiB, true},
    };
    QDir().mkpath(root() + QStringLiteral("/Data"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QString path = root() + QStringLiteral("/Data/") + name;
        writeSparseWave(path, c.w64, c.channels, c.rate, c.dataBytes);

        QString why;
        const auto decoded = decodeSoundFile(path, &why);
        EXPECT_EQ(decoded.has_value(), c.plays) << qPrintable(why);
        if (decoded) {
            EXPECT_EQ(decoded->durationMs(), kMaxSoundMs);
            EXPECT_LE(decoded->samples.size(), kMaxDecodedBytes);
        }
        EXPECT_EQ(soundDurationMs(path).has_value(), c.plays);

        QString report;
        QTextStream out(&report);
        checkContentNeeds(dir.path(), {ScreenNeeds{"Frm_Test", {needFile(ContentNeed::Wav, "Data\\" + name)}}}, out);
        EXPECT_EQ(report.contains(QStringLiteral("not a usable sound")), !c.plays) << qPrintable(report);

        // A narration that cannot play ends at once: nothing waits for it.
        sound->start(SoundDevice::Narration, path, false);
        EXPECT_EQ(sound->busy(2), c.plays);
        sound->stop(SoundDevice::Narration);
    }
}

TEST_F(SoundHeadersTest, TheFakeDevicesLogKeepsOnlyTheLatestCalls)
{
    for (int i = 0; i < 3 * FakeSoundDevice::kMaxCalls; ++i)
        sound->stop(SoundDevice::kSlots[i % 3]);
    EXPECT_LE(sound->calls.size(), FakeSoundDevice::kMaxCalls);
    EXPECT_EQ(sound->calls.last(), QStringLiteral("stop %1").arg(1 + (3 * FakeSoundDevice::kMaxCalls - 1) % 3));
}

} // namespace
} // namespace course
