// SPDX-License-Identifier: GPL-3.0-or-later
// The player's reading of movies and its play-once rewrite.
#include "SwfMovie.h"
#include "SwfWriter.h"

#include <gtest/gtest.h>
#include <QtEndian>

using course::flash::playOnce;
using course::flash::readSwf;

namespace {

// Checks readSwf and playOnce on movies made by swf::writeSong. A five-frame song at 10 fps is
// read back in plain and zlib-compressed form. The play-once output is walked tag by tag with a
// small reader of its own. Movies flagged ActionScript 3, movies with an LZMA signature and
// damaged files must come back without a rewrite.
swf::Song shortSong(bool compressed)
{
    swf::Song s;
    // Five frames at 10 fps make seconds() 0.5.
    s.frameCount = 5;
    s.frameRate = 10;
    s.compressed = compressed;
    s.shapes.push_back({swf::MovingShape::Star, Qt::red, 30, {10, 10}, {90, 90}, 0, {}});
    return s;
}

// Tag codes of an FWS file, in order.
std::vector<int> tagCodes(const QByteArray& fws)
{
    std::vector<int> codes;
    // Skips the 8-byte header of signature, version and file length.
    const QByteArray d = fws.mid(8);
    // The stage RECT opens with a 5-bit field width followed by four fields of that width, rounded
    // up to whole bytes; four more bytes hold the frame rate and frame count. A width of 15 gives
    // (5+60+7)/8 = 9 bytes, so pos is 13.
    qsizetype pos = (5 + 4 * (quint8(d[0]) >> 3) + 7) / 8 + 4;
    while (pos + 2 <= d.size()) {
        const quint16 head = qFromLittleEndian<quint16>(d.constData() + pos);
        // A tag header keeps its code in the top 10 bits and its length in the low 6 bits; 0x3f
        // means a 32-bit length follows.
        qsizetype len = head & 0x3f;
        pos += 2;
        if (len == 0x3f) {
            len = qFromLittleEndian<quint32>(d.constData() + pos);
            pos += 4;
        }
        codes.push_back(head >> 6);
        pos += len;
    }
    return codes;
}

TEST(SwfMovie, ReadsHeaderOfPlainAndCompressedMovies)
{
    for (bool compressed : {false, true}) {
        const auto m = readSwf(swf::writeSong(shortSong(compressed)));
        EXPECT_TRUE(m.valid);
        EXPECT_FALSE(m.actionScript3);
        EXPECT_EQ(m.frameCount, 5);
        EXPECT_DOUBLE_EQ(m.frameRate, 10.0);
        EXPECT_DOUBLE_EQ(m.seconds(), 0.5);
    }
}

TEST(SwfMovie, PlayOncePutsAStopBeforeTheLastShowFrame)
{
    const QByteArray once = playOnce(readSwf(swf::writeSong(shortSong(true))));
    // The rewrite is expected uncompressed even from a CWS input, with its length field matching
    // its real size.
    ASSERT_TRUE(once.startsWith("FWS"));
    EXPECT_EQ(qFromLittleEndian<quint32>(once.constData() + 4), quint32(once.size()));

    const std::vector<int> codes = tagCodes(once);
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes[codes.size() - 1], 0);  // End
    EXPECT_EQ(codes[codes.size() - 2], 1);  // last ShowFrame
    EXPECT_EQ(codes[codes.size() - 3], 12); // DoAction with the stop
    // Exactly one added DoAction and all five ShowFrames: the rewrite adds the stop and keeps the
    // frames.
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 12), 1);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 1), 5);
    const auto again = readSwf(once);
    EXPECT_TRUE(again.valid);
    EXPECT_EQ(again.frameCount, 5);
}

TEST(SwfMovie, MoviesThatCannotBeRewrittenAreRecognised)
{
    QByteArray as3 = swf::writeSong(shortSong(false));
    // FileAttributes is the first tag: its first body byte carries the ActionScript 3 flag.
    const qsizetype attrs = 8 + (5 + 4 * (quint8(as3[8]) >> 3) + 7) / 8 + 4 + 2;
    as3[attrs] = char(as3[attrs] | 0x08);
    const auto m = readSwf(as3);
    EXPECT_TRUE(m.valid);
    EXPECT_TRUE(m.actionScript3);
    EXPECT_TRUE(playOnce(m).isEmpty());

    QByteArray lzma = swf::writeSong(shortSong(false));
    // A 'Z' first byte marks an LZMA signature, which is recognised but gets no rewrite.
    lzma[0] = 'Z';
    EXPECT_TRUE(readSwf(lzma).lzma);
    EXPECT_TRUE(playOnce(readSwf(lzma)).isEmpty());
}

TEST(SwfMovie, DamagedFilesAreInvalid)
{
    const QByteArray good = swf::writeSong(shortSong(true));
    QByteArray badLength = swf::writeSong(shortSong(false));
    // The declared length now far exceeds the bytes present.
    qToLittleEndian<quint32>(0xffffffffu, badLength.data() + 4);
    QByteArray badTag = swf::writeSong(shortSong(false));
    badTag.chop(10); // a tag's length now runs past the end

    const QByteArray cases[] = {QByteArray(), QByteArray("FWS"), QByteArray("GIF89a......."),
                                good.left(30), badLength, badTag, QByteArray("CWS\x08\xff\x00\x00\x00garbage", 15)};
    for (const QByteArray& c : cases) {
        EXPECT_FALSE(readSwf(c).valid) << c.toHex().left(40).constData();
        EXPECT_TRUE(playOnce(readSwf(c)).isEmpty());
    }
}

} // namespace
