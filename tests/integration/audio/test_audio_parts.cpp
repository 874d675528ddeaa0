// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces under the sound device and the recorder, with no sound server involved.
#include "AudioTestSupport.h"

#include "platform/media/CaptureBuffer.h"
#include "platform/media/LoopingPcmSource.h"
#include "platform/media/PcmConvert.h"
#include "platform/audio/WavDecoder.h"
#include "platform/audio/WavWriter.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>

using namespace course;

namespace {

// Appends each value's raw bytes in host byte order as interleaved 16-bit samples, so a frame
// takes one value per channel: four values with channels 2 make the two frames the WAV round trip
// below expects.
PcmSound pcm(std::initializer_list<qint16> values, int rate, int channels)
{
    PcmSound s;
    s.sampleRate = rate;
    s.channels = channels;
    for (qint16 v : values)
        s.samples.append(reinterpret_cast<const char*>(&v), sizeof v);
    return s;
}

// Indexes interleaved samples, not frames, so i must stay below frames() * channels; in stereo,
// index 3 is the right channel of the second frame.
qint16 sampleAt(const PcmSound& s, qint64 i)
{
    return reinterpret_cast<const qint16*>(s.samples.constData())[i];
}

TEST(AudioParts, DecodesEveryWavEncodingTo16Bit)
{
    QTemporaryDir dir;
    struct Case {
        int format;
        int rate;
        int channels;
    };
    const Case cases[] = {
        {SF_FORMAT_PCM_U8, 11025, 1},  {SF_FORMAT_PCM_16, 44100, 2}, {SF_FORMAT_PCM_24, 48000, 1},
        {SF_FORMAT_IMA_ADPCM, 22050, 1}, {SF_FORMAT_MS_ADPCM, 22050, 2}, {SF_FORMAT_ULAW, 8000, 1},
        {SF_FORMAT_ALAW, 8000, 1},     {SF_FORMAT_FLOAT, 16000, 1},   {SF_FORMAT_PCM_16, 8000, 4},
    };
    // Each case writes a half-second tone through libsndfile and decodes it again, so every
    // encoding is checked both for its format fields and for its loudness.
    for (const Case& c : cases) {
        // The name carries the channel count as well as the format, because PCM_16 appears twice
        // (2 and 4 channels) and would otherwise overwrite its own file.
        const QString path = dir.filePath(QString("t%1_%2.wav").arg(c.format).arg(c.channels));
        ASSERT_TRUE(audiotest::writeTone(path, SF_FORMAT_WAV | c.format, c.rate, c.channels, 0.5));
        const auto sound = decodeSoundFile(path);
        ASSERT_TRUE(sound.has_value()) << std::hex << c.format;
        EXPECT_EQ(sound->sampleRate, c.rate);
        EXPECT_EQ(sound->channels, c.channels > 2 ? 1 : c.channels); // more than two: mono
        // ADPCM pads its last block; everything else is exact.
        const bool adpcm = c.format == SF_FORMAT_IMA_ADPCM || c.format == SF_FORMAT_MS_ADPCM;
        // At least the tone's length, truncated: 11025 * 0.5 = 5512.5 gives 5512 frames.
        EXPECT_GE(sound->frames(), qint64(c.rate * 0.5)) << std::hex << c.format;
        // Only ADPCM may run up to 2048 frames over; every other encoding must decode to exactly
        // the written length.
        EXPECT_LE(sound->frames(), qint64(c.rate * 0.5) + (adpcm ? 2048 : 0)) << std::hex << c.format;
        // The tone's loudness survives decoding (8000 of 32767).
        qint16 peak = 0;
        // Scans every interleaved sample, so a loud channel anywhere counts.
        for (qint64 i = 0; i < sound->frames() * sound->channels; ++i)
            peak = qMax<qint16>(peak, qAbs(sampleAt(*sound, i)));
        // Allows 600 either way, so a peak from 7400 to 8600 passes.
        EXPECT_NEAR(peak, 8000, 600) << std::hex << c.format;
    }
}

// Three inputs must each fail with a reason: an empty path, a file that does not exist, and a file
// that begins with a RIFF/WAVE header but stops right after it.
TEST(AudioParts, RefusesWhatIsNotSound)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath("garbage.wav");
    QFile f(garbage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF\xff\xff\xff\x7fWAVEdata");
    f.close();
    for (const QString& path : {QString(), dir.filePath("missing.wav"), garbage}) {
        QString why;
        EXPECT_FALSE(decodeSoundFile(path, &why).has_value()) << path.toStdString();
        EXPECT_FALSE(why.isEmpty());
    }
}

TEST(AudioParts, ConvertsRateAndChannels)
{
    // Mono to stereo copies each sample into both channels, so the second frame (100) fills
    // interleaved samples 2 and 3.
    const PcmSound mono = pcm({0, 100, 200, 300}, 8000, 1);
    const PcmSound stereo = convertPcm(mono, 8000, 2);
    ASSERT_EQ(stereo.frames(), 4);
    EXPECT_EQ(sampleAt(stereo, 2), 100);
    EXPECT_EQ(sampleAt(stereo, 3), 100);

    // Stereo to mono averages the pair: (100 + 300) / 2 = 200, and two samples of -32768 stay at
    // -32768.
    const PcmSound back = convertPcm(pcm({100, 300, -32768, -32768}, 8000, 2), 8000, 1);
    ASSERT_EQ(back.frames(), 2);
    EXPECT_EQ(sampleAt(back, 0), 200);
    EXPECT_EQ(sampleAt(back, 1), -32768);

    // Doubling the rate turns 4 frames into 8 and fills the new ones by interpolation, so frame 1
    // sits between 0 and 100; halving gives 2 frames.
    const PcmSound doubled = convertPcm(mono, 16000, 1);
    ASSERT_EQ(doubled.frames(), 8);
    EXPECT_EQ(sampleAt(doubled, 1), 50); // halfway between 0 and 100
    EXPECT_EQ(convertPcm(mono, 4000, 1).frames(), 2);
    // Empty input and a target rate of 0 both give an empty sound.
    EXPECT_TRUE(convertPcm(PcmSound{}, 8000, 1).isEmpty());
    EXPECT_TRUE(convertPcm(mono, 0, 1).isEmpty());
}

TEST(AudioParts, TurnsDeviceSamplesInto16Bit)
{
    // Floats map with 32767 as full scale on both sides (-1.0 gives -32767), and 7.0 is clipped to
    // 32767.
    const float floats[] = {1.0f, -1.0f, 0.0f, 7.0f};
    // Int32 keeps its top 16 bits: 0x7fff0000 gives 32767 and 0x80000000 gives -32768.
    const qint32 ints[] = {0x7fff0000, qint32(0x80000000)};
    // Unsigned 8-bit is centred on 0x80 and shifted up by 8: 0x80 gives 0, 0xff gives 127 << 8 and
    // 0x00 gives -32768.
    const char bytes[] = {char(0x80), char(0xff), char(0x00)};
    struct Case {
        QAudioFormat::SampleFormat format;
        QByteArray raw;
        std::vector<qint16> expected;
    };
    const Case cases[] = {
        {QAudioFormat::Float, QByteArray(reinterpret_cast<const char*>(floats), sizeof floats),
         {32767, -32767, 0, 32767}},
        {QAudioFormat::Int32, QByteArray(reinterpret_cast<const char*>(ints), sizeof ints),
         {32767, -32768}},
        {QAudioFormat::UInt8, QByteArray(bytes, sizeof bytes), {0, 127 << 8, -32768}},
        {QAudioFormat::Int16, QByteArray("\x01\x00\x02", 3), {1}},
    };
    for (const Case& c : cases) {
        const QByteArray out = toInt16(c.raw, c.format);
        // The output is counted in bytes, two to a sample.
        ASSERT_EQ(size_t(out.size()) / 2, c.expected.size()) << c.format;
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(reinterpret_cast<const qint16*>(out.constData())[i], c.expected[i]) << c.format;
    }
}

// Reads continue where the last one stopped: after "abcabcab", the next read starts at "c".
// firstPulled and passCompleted fire once each, even though the data wrapped twice.
TEST(AudioParts, LoopingSourceWrapsWithoutAGap)
{
    LoopingPcmSource source("abc", true);
    source.open(QIODevice::ReadOnly);
    QSignalSpy pulled(&source, &LoopingPcmSource::firstPulled);
    QSignalSpy passes(&source, &LoopingPcmSource::passCompleted);
    EXPECT_EQ(source.read(8), QByteArray("abcabcab"));
    EXPECT_EQ(source.read(4), QByteArray("cabc"));
    EXPECT_FALSE(source.atEnd());
    EXPECT_EQ(pulled.count(), 1);
    EXPECT_EQ(passes.count(), 1); // reported once, not on every wrap
}

TEST(AudioParts, PlainSourceEndsAfterOnePass)
{
    LoopingPcmSource source("abcd", false);
    source.open(QIODevice::ReadOnly);
    QSignalSpy passes(&source, &LoopingPcmSource::passCompleted);
    EXPECT_EQ(source.read(3), QByteArray("abc"));
    EXPECT_EQ(source.read(10), QByteArray("d"));
    EXPECT_TRUE(source.atEnd());
    EXPECT_EQ(source.read(10), QByteArray());
    EXPECT_EQ(passes.count(), 1);

    // A looping source with no data returns an empty read instead of spinning.
    LoopingPcmSource empty(QByteArray(), true); // nothing to loop must not spin
    empty.open(QIODevice::ReadOnly);
    EXPECT_EQ(empty.read(10), QByteArray());
}

TEST(AudioParts, CaptureStopsGrowingAtItsLimit)
{
    CaptureBuffer buffer(5);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(buffer.write("abc"), 3);
    // The whole length is reported as written although only "de" fits the 5-byte limit, so a
    // writer does not treat the full buffer as a failure.
    EXPECT_EQ(buffer.write("defg"), 4); // accepted, partly dropped
    EXPECT_EQ(buffer.data(), QByteArray("abcde"));
}

TEST(AudioParts, WritesAWavAndKeepsTheOldOneOnFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.wav");
    // Four stereo values make two frames, and sample index 3 reads back as 4.
    ASSERT_TRUE(writeWav16(path, pcm({1, 2, 3, 4}, 22050, 2)));
    const auto read = decodeSoundFile(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->frames(), 2);
    EXPECT_EQ(read->channels, 2);
    EXPECT_EQ(sampleAt(*read, 3), 4);

    QString why;
    // An empty PcmSound has no format, so it is refused with a reason, and the earlier out.wav
    // must still decode.
    EXPECT_FALSE(writeWav16(path, PcmSound{}, &why)); // no format: refused, file kept
    EXPECT_FALSE(why.isEmpty());
    EXPECT_TRUE(decodeSoundFile(path).has_value());
    EXPECT_FALSE(writeWav16(dir.filePath("no/such/folder/out.wav"), pcm({1}, 8000, 1)));
}

} // namespace
