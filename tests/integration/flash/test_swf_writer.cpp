// SPDX-License-Identifier: GPL-3.0-or-later
// The SWF writer's output read back field by field, independently of the player's reader.
#include "SwfWriter.h"

#include <gtest/gtest.h>
#include <QtEndian>
#include <zlib.h>

#include <map>

namespace {

// Parses writeSong output with its own code, separate from the player's reader. Bodies of CWS
// files are inflated with zlib. The stage RECT is read with a bit reader, and the tags are then
// walked into Parsed. The tests compare header fields and per-code tag counts with the Song that
// was written.
struct Parsed {
    QByteArray signature;
    int version = 0;
    quint32 declaredLength = 0;
    // 8 plus the body size after any inflation, compared against declaredLength.
    qsizetype realLength = 0;
    int frameRate = 0, frameCount = 0;
    int widthTwips = 0, heightTwips = 0;
    std::vector<std::pair<int, QByteArray>> tags; // code, body
    bool wellFormed = false;                       // tags fill the file exactly, End last
};

QByteArray inflateBody(const QByteArray& packed, quint32 expected)
{
    // The buffer holds exactly the expected size; uncompress fails if the data inflates to more,
    // giving an empty result, and `size` shrinks to the real length otherwise.
    QByteArray out(qsizetype(expected), Qt::Uninitialized);
    uLongf size = expected;
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                   reinterpret_cast<const Bytef*>(packed.constData()), uLong(packed.size())) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

int readBits(const QByteArray& d, qsizetype& bit, int count)
{
    int v = 0;
    for (int i = 0; i < count; ++i, ++bit)
        v = (v << 1) | ((quint8(d[bit / 8]) >> (7 - bit % 8)) & 1);
    return v;
}

int readSigned(const QByteArray& d, qsizetype& bit, int count)
{
    const int v = readBits(d, bit, count);
    // Sign extension: a 4-bit value 1110 (14) becomes 14 − 16 = −2.
    return (v & (1 << (count - 1))) ? v - (1 << count) : v;
}

Parsed parse(const QByteArray& file)
{
    Parsed p;
    if (file.size() < 8)
        return p;
    p.signature = file.left(3);
    p.version = quint8(file[3]);
    p.declaredLength = qFromLittleEndian<quint32>(file.constData() + 4);
    // The declared length includes the 8-byte header, so only the rest is expected from inflation.
    const QByteArray body = p.signature == "CWS" ? inflateBody(file.mid(8), p.declaredLength - 8) : file.mid(8);
    p.realLength = 8 + body.size();
    // An empty body leaves every later field zero and wellFormed false.
    if (body.isEmpty())
        return p;

    qsizetype bit = 0;
    const int n = readBits(body, bit, 5);
    const int xmin = readSigned(body, bit, n), xmax = readSigned(body, bit, n);
    const int ymin = readSigned(body, bit, n), ymax = readSigned(body, bit, n);
    // Twips are 1/20 pixel, so 200 px reads as 4000.
    p.widthTwips = xmax - xmin;
    p.heightTwips = ymax - ymin;
    qsizetype pos = (bit + 7) / 8;
    // The frame rate is 8.8 fixed point; only its integer byte, the second one, is kept.
    p.frameRate = quint8(body[pos + 1]);
    p.frameCount = qFromLittleEndian<quint16>(body.constData() + pos + 2);
    pos += 4;
    while (pos + 2 <= body.size()) {
        const quint16 head = qFromLittleEndian<quint16>(body.constData() + pos);
        pos += 2;
        qsizetype len = head & 0x3f;
        if (len == 0x3f) {
            // A long length cut off by the end of the body stops parsing with wellFormed still
            // false.
            if (pos + 4 > body.size())
                return p;
            len = qFromLittleEndian<quint32>(body.constData() + pos);
            pos += 4;
        }
        if (pos + len > body.size())
            return p;
        p.tags.emplace_back(head >> 6, body.mid(pos, len));
        pos += len;
        // Code 0 is End; the file is well formed only if End finishes the body exactly.
        if ((head >> 6) == 0) {
            p.wellFormed = pos == body.size();
            return p;
        }
    }
    return p;
}

swf::Song sampleSong()
{
    swf::Song s;
    s.width = 200;
    s.height = 100;
    s.frameRate = 10;
    s.frameCount = 25;
    for (auto kind : {swf::MovingShape::Circle, swf::MovingShape::Square, swf::MovingShape::Star, swf::MovingShape::Heart})
        s.shapes.push_back({kind, QColor(200, 30, 60), 40, {20, 20}, {180, 80}, 1, {}});
    // 22050 samples at 11025 Hz last 2 s, less than 25 frames at 10 fps.
    s.samples.assign(11025 * 2, 1000); // two seconds of sound over a 2.5 s movie
    return s;
}

std::map<int, int> countTags(const Parsed& p)
{
    std::map<int, int> n;
    for (const auto& [code, body] : p.tags)
        ++n[code];
    return n;
}

class SwfWriterTest : public ::testing::TestWithParam<bool> {};

TEST_P(SwfWriterTest, HeaderAndTagStreamDescribeTheSong)
{
    swf::Song song = sampleSong();
    song.compressed = GetParam();
    const QByteArray file = swf::writeSong(song);
    const Parsed p = parse(file);

    EXPECT_EQ(p.signature, song.compressed ? QByteArray("CWS") : QByteArray("FWS"));
    EXPECT_GE(p.version, 6);
    EXPECT_EQ(p.declaredLength, quint32(p.realLength)) << "the file inflates to its declared length";
    EXPECT_EQ(p.widthTwips, 200 * 20);
    EXPECT_EQ(p.heightTwips, 100 * 20);
    EXPECT_EQ(p.frameRate, 10);
    EXPECT_EQ(p.frameCount, 25);
    ASSERT_TRUE(p.wellFormed);

    const auto n = countTags(p);
    // SWF tag codes: 1 ShowFrame, 2 DefineShape, 26 PlaceObject2, 9 SetBackgroundColor, 45
    // SoundStreamHead2, 19 SoundStreamBlock, 69 FileAttributes.
    EXPECT_EQ(n.at(1), 25) << "one ShowFrame per frame";
    EXPECT_EQ(n.at(2), 4) << "one shape definition per shape";
    EXPECT_EQ(n.at(26), 4 * 25) << "every shape placed or moved in every frame";
    EXPECT_EQ(n.at(9), 1);
    EXPECT_EQ(n.count(45), 1u) << "sound stream head";
    // At 10 fps a frame holds 1102.5 samples, so 22050 samples fill 20 frames and 20 blocks.
    EXPECT_EQ(n.at(19), 20) << "sound blocks while samples last";
    EXPECT_EQ(p.tags.front().first, 69) << "file attributes come first";

    // Blocks hold the track in order: 16-bit samples add up to the whole sound.
    qsizetype soundBytes = 0;
    for (const auto& [code, body] : p.tags)
        if (code == 19)
            soundBytes += body.size();
    // Two bytes per sample: 22050 × 2 = 44100 bytes across the blocks.
    EXPECT_EQ(soundBytes, qsizetype(song.samples.size() * 2));
}

INSTANTIATE_TEST_SUITE_P(Compression, SwfWriterTest, ::testing::Values(true, false));

TEST(SwfWriter, SilentSongHasNoSoundTagsAndShapelessSongStillPlays)
{
    swf::Song song;
    song.frameCount = 3;
    const Parsed p = parse(swf::writeSong(song));
    ASSERT_TRUE(p.wellFormed);
    const auto n = countTags(p);
    // Neither stream head (45 or 18) nor any stream block (19) may appear without samples.
    EXPECT_EQ(n.count(45) + n.count(18) + n.count(19), 0u);
    EXPECT_EQ(n.at(1), 3);
    EXPECT_EQ(p.frameCount, 3);
}

TEST(SwfWriter, OutOfRangeSettingsAreClampedToAPlayableMovie)
{
    swf::Song song;
    song.frameCount = 0;
    song.frameRate = 0;
    song.width = -5;
    song.sampleRate = 12345; // not a Flash rate: stored as 11025
    song.samples = {1, 2, 3};
    const Parsed p = parse(swf::writeSong(song));
    ASSERT_TRUE(p.wellFormed);
    // A zero frame count and frame rate both come out as 1, and the negative width as a positive
    // stage.
    EXPECT_EQ(p.frameCount, 1);
    EXPECT_EQ(p.frameRate, 1);
    EXPECT_GT(p.widthTwips, 0);
}

} // namespace
