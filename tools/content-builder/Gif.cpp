// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gif.h"
#include <QHash>
#include <algorithm>
#include <map>

namespace {

// Colours are counted at 5 bits per channel: the drawings are flat, so this keeps every
// colour that matters and folds the anti-aliasing ramps together.
quint16 key555(QRgb c) { return quint16(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3)); }

// Holds the shared colour table and a cache from each 15-bit key555 bucket to a table index; -1
// marks a bucket not yet looked up.
struct Palette {
    std::vector<QRgb> colours;
    std::vector<int> lookup = std::vector<int>(32768, -1);

    // Answers from the cache when the bucket was seen before; otherwise it scans every table
    // colour for the nearest one and stores it for the whole bucket. So the first colour met in a
    // bucket decides the index for all later colours that fall in it. On equal distances the lower
    // index wins, because only a strictly smaller distance replaces the best.
    int index(QRgb c)
    {
        const quint16 k = key555(c);
        if (lookup[k] >= 0)
            return lookup[k];
        int best = 0;
        long bestD = -1;
        for (int i = 0; i < int(colours.size()); ++i) {
            const long dr = qRed(colours[i]) - qRed(c), dg = qGreen(colours[i]) - qGreen(c),
                       db = qBlue(colours[i]) - qBlue(c);
            // Green differences weigh most and blue least. Example: a red difference of 10 alone
            // costs 300, while a green difference of 10 alone costs 400.
            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestD < 0 || d < bestD) { bestD = d; best = i; }
        }
        lookup[k] = best;
        return best;
    }
};

// Counts pixels per 5-bit bucket over all frames and sums their channels. It keeps the 256 most
// frequent buckets, each as the mean colour of its own pixels. Example: pixels (248,0,0) and
// (255,0,0) share a bucket and give 251,0,0. stable_sort leaves equally frequent buckets in
// ascending key order, so the table comes out the same on every run.
Palette choosePalette(const std::vector<QImage>& frames)
{
    std::vector<quint32> counts(32768, 0);
    std::vector<quint64> sumR(32768), sumG(32768), sumB(32768);
    for (const QImage& f : frames)
        for (int y = 0; y < f.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(f.constScanLine(y));
            for (int x = 0; x < f.width(); ++x) {
                const quint16 k = key555(line[x]);
                ++counts[k];
                sumR[k] += qRed(line[x]); sumG[k] += qGreen(line[x]); sumB[k] += qBlue(line[x]);
            }
        }
    std::vector<int> order;
    for (int k = 0; k < 32768; ++k)
        if (counts[k]) order.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return counts[a] > counts[b]; });
    Palette p;
    for (int i = 0; i < int(order.size()) && i < 256; ++i) {
        const int k = order[i];
        p.colours.push_back(qRgb(int(sumR[k] / counts[k]), int(sumG[k] / counts[k]), int(sumB[k] / counts[k])));
    }
    // Frames with no pixels would leave the table empty; one white entry keeps index 0 meaningful.
    if (p.colours.empty()) p.colours.push_back(qRgb(255, 255, 255));
    return p;
}

// Packs codes least significant bit first, as GIF needs. After each put, fewer than 8 bits stay
// pending, so a code of up to 12 bits always fits the 32-bit accumulator.
class BitWriter {
public:
    QByteArray bytes;
    void put(int code, int size)
    {
        acc |= quint32(code) << bits;
        bits += size;
        while (bits >= 8) { bytes.append(char(acc & 0xff)); acc >>= 8; bits -= 8; }
    }
    // The last partial byte is padded with zero bits.
    void flush() { if (bits > 0) bytes.append(char(acc & 0xff)); acc = 0; bits = 0; }
private:
    quint32 acc = 0;
    int bits = 0;
};

// Codes are built from pairs of (current code, next pixel) in a dictionary. With minCodeSize 8,
// codes 0-255 are pixels, 256 is clear, 257 is end and new codes start at 258 with a width of 9
// bits.
QByteArray lzw(const std::vector<quint8>& pixels, int minCodeSize)
{
    const int clear = 1 << minCodeSize, end = clear + 1;
    BitWriter out;
    std::map<std::pair<int, int>, int> dict;
    int next = end + 1, size = minCodeSize + 1;
    out.put(clear, size);
    int prefix = -1;
    for (quint8 px : pixels) {
        if (prefix < 0) { prefix = px; continue; }
        auto it = dict.find({prefix, px});
        if (it != dict.end()) { prefix = it->second; continue; }
        out.put(prefix, size);
        // The width grows once the next free code passes the current limit. Example: adding code
        // 511 leaves next at 512, still 9 bits; adding 512 makes next 513, so the width becomes
        // 10.
        if (next < 4096) {
            dict[{prefix, px}] = next++;
            if (next > (1 << size) && size < 12) ++size;
        } else {
            out.put(clear, size);
            dict.clear();
            next = end + 1;
            size = minCodeSize + 1;
        }
        prefix = px;
    }
    // Empty input writes only clear and end.
    if (prefix >= 0) out.put(prefix, size);
    out.put(end, size);
    out.flush();
    return out.bytes;
}

// Writes the low byte then the high byte: 300 gives 0x2C, 0x01.
void put16(QByteArray& b, int v) { b.append(char(v & 0xff)); b.append(char((v >> 8) & 0xff)); }

} // namespace

// Each frame is flattened over the matte. One palette is chosen for all frames. Then the header,
// the global table, a loop block for animations, each frame and the trailer are written in that
// order.
QByteArray encodeGif(const std::vector<QImage>& input, int delayMs, QColor matte)
{
    std::vector<QImage> frames;
    for (const QImage& f : input) {
        // Flattened onto the colour the picture will stand on.
        QImage flat(f.size(), QImage::Format_RGB32);
        flat.fill(matte);
        QImage argb = f.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < f.height(); ++y) {
            const QRgb* s = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            QRgb* d = reinterpret_cast<QRgb*>(flat.scanLine(y));
            for (int x = 0; x < f.width(); ++x) {
                const int a = qAlpha(s[x]);
                // Straight alpha blend per channel. Example: black at alpha 128 over a white matte
                // gives (0*128 + 255*127)/255 = 127.
                d[x] = qRgb((qRed(s[x]) * a + matte.red() * (255 - a)) / 255, (qGreen(s[x]) * a + matte.green() * (255 - a)) / 255,
                            (qBlue(s[x]) * a + matte.blue() * (255 - a)) / 255);
            }
        }
        frames.push_back(flat);
    }
    // Empty input still yields a valid file with a single 1 x 1 image.
    if (frames.empty()) frames.push_back(QImage(1, 1, QImage::Format_RGB32));
    const int w = frames[0].width(), h = frames[0].height();
    Palette pal = choosePalette(frames);

    QByteArray b("GIF89a");
    put16(b, w); put16(b, h);
    b.append(char(0xF7)); // global table of 256 entries
    // Background index 0 and no aspect ratio.
    b.append(char(0)); b.append(char(0));
    // Table entries past the chosen colours are filled with black so the table always has 256
    // entries.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < int(pal.colours.size()) ? pal.colours[i] : qRgb(0, 0, 0);
        b.append(char(qRed(c))); b.append(char(qGreen(c))); b.append(char(qBlue(c)));
    }
    if (frames.size() > 1) {
        // Application extension: introducer, label, an 11-byte identifier, then a 3-byte sub-block
        // of id 1; the loop count that follows is 0, meaning loop forever.
        b.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        put16(b, 0);
        b.append(char(0));
    }
    for (const QImage& f0 : frames) {
        // Frames of another size are stretched to the first frame's size.
        const QImage f = f0.size() == QSize(w, h) ? f0 : f0.scaled(w, h);
        b.append("\x21\xF9\x04", 3);
        b.append(char(0x04)); // dispose: leave in place
        // Delay is in hundredths of a second: 250 ms gives 25, and anything under 20 ms becomes 2.
        put16(b, std::max(2, delayMs / 10));
        // Transparent index (unused, its flag is off) and the block terminator.
        b.append(char(0)); b.append(char(0));
        // Image descriptor at 0,0 covering the whole screen; the packed byte 0 means no local
        // table and no interlacing.
        b.append(char(0x2C));
        put16(b, 0); put16(b, 0); put16(b, w); put16(b, h);
        b.append(char(0));
        std::vector<quint8> px;
        px.reserve(size_t(w) * size_t(h));
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(f.constScanLine(y));
            for (int x = 0; x < w; ++x) px.push_back(quint8(pal.index(line[x])));
        }
        b.append(char(8));
        const QByteArray data = lzw(px, 8);
        // Data goes out in sub-blocks of at most 255 bytes, each led by its length. Example: 600
        // bytes become blocks of 255, 255 and 90.
        for (int i = 0; i < data.size(); i += 255) {
            const int n = std::min(255, int(data.size()) - i);
            b.append(char(n));
            b.append(data.mid(i, n));
        }
        // Zero-length block ends the frame's data; 0x3B after the loop ends the file.
        b.append(char(0));
    }
    b.append(char(0x3B));
    return b;
}
