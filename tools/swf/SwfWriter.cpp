// SPDX-License-Identifier: GPL-3.0-or-later
#include "SwfWriter.h"

#include <QtEndian>
#include <QtMath>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace swf {
namespace {

// Written as the single version byte that follows the three-letter signature in the file header.
constexpr int kTwips = 20; // SWF coordinates are in twentieths of a pixel
constexpr int kVersion = 8;

// Each value is a SWF record type; tag() shifts it into the upper ten bits of the record header.
enum TagCode : quint16 {
    TagEnd = 0,
    TagShowFrame = 1,
    TagDefineShape = 2,
    TagSetBackgroundColor = 9,
    TagSoundStreamBlock = 19,
    TagPlaceObject2 = 26,
    TagSoundStreamHead2 = 45,
    TagFileAttributes = 69,
};

// Packs values MSB first, as SWF's bit fields are stored.
class BitWriter {
public:
    // Appends the low `count` bits of `value`, highest first, emitting a byte each time eight bits
    // are gathered. For example, bits(0b101, 3) followed by bits(0b11111, 5) yields the byte 0xBF.
    void bits(quint32 value, int count)
    {
        for (int i = count - 1; i >= 0; --i) {
            current_ = quint8((current_ << 1) | ((value >> i) & 1u));
            if (++used_ == 8)
                flushByte();
        }
    }
    // Masks the value to `count` bits so that a negative number keeps only its two's-complement
    // tail; sbits(-3, 4) writes 1101. The 32-bit case is split out because shifting 1u by 32 is
    // undefined.
    void sbits(qint32 value, int count) { bits(quint32(value) & ((count >= 32) ? ~0u : ((1u << count) - 1)), count); }
    // Pads a partial last byte with zero bits on the right, so every bit-packed record ends on a
    // byte boundary.
    QByteArray finish()
    {
        if (used_ > 0) {
            current_ = quint8(current_ << (8 - used_));
            flushByte();
        }
        return bytes_;
    }

private:
    void flushByte()
    {
        bytes_.append(char(current_));
        current_ = 0;
        used_ = 0;
    }
    QByteArray bytes_;
    quint8 current_ = 0;
    int used_ = 0;
};

// Bits needed to store v as a signed field.
int signedBits(qint64 v)
{
    // Grows n until v lies in [-2^(n-1), 2^(n-1)). Zero needs 1 bit, and 20 needs 6, because 5
    // bits only reach 15.
    int n = 1;
    while (v < -(qint64(1) << (n - 1)) || v >= (qint64(1) << (n - 1)))
        ++n;
    return n;
}

// Returns the width that fits every value in the list, and at least 1 when the list is empty.
int signedBits(std::initializer_list<qint64> values)
{
    int n = 1;
    for (qint64 v : values)
        n = std::max(n, signedBits(v));
    return n;
}

// All multi-byte SWF integers are little-endian.
void putU16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void putU32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

void putRgb(QByteArray& out, const QColor& c)
{
    out.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
}

// The short header packs the code and a length below 63 into 16 bits. A length field of 0x3f
// instead announces a 32-bit length. For example, an empty ShowFrame becomes the bytes 40 00.
QByteArray tag(quint16 code, const QByteArray& body)
{
    QByteArray out;
    // Sound blocks always take the long header, as authoring tools write them.
    if (body.size() < 0x3f && code != TagSoundStreamBlock) {
        putU16(out, quint16((code << 6) | body.size()));
    } else {
        putU16(out, quint16((code << 6) | 0x3f));
        putU32(out, quint32(body.size()));
    }
    return out + body;
}

// Writes a 5-bit field width followed by four signed fields of that width. A 400-pixel edge is
// 8000 twips, which needs 14 bits.
QByteArray rect(qint32 xmin, qint32 xmax, qint32 ymin, qint32 ymax)
{
    const int n = signedBits({xmin, xmax, ymin, ymax});
    BitWriter w;
    w.bits(quint32(n), 5);
    for (qint32 v : {xmin, xmax, ymin, ymax})
        w.sbits(v, n);
    return w.finish();
}

// One closed outline in twips around the shape's centre: points joined by straight
// edges, or by quadratic curves when a control point precedes an anchor.
struct Outline {
    // `anchor` is where the step ends; `control` is read only when `curve` is set.
    struct Step {
        bool curve = false;
        QPoint control, anchor;
    };
    QPoint start;
    std::vector<Step> steps;
};

// Rounds to the nearest twip, so 1.26 pixels becomes 25 twips.
QPoint twips(double x, double y) { return QPoint(qRound(x * kTwips), qRound(y * kTwips)); }

// The loop runs one step past the last point so that the final edge returns to the first point and
// closes the outline.
Outline polygon(const std::vector<QPointF>& pts)
{
    Outline o;
    o.start = twips(pts[0].x(), pts[0].y());
    for (size_t i = 1; i <= pts.size(); ++i) {
        const QPointF& p = pts[i % pts.size()];
        o.steps.push_back({false, {}, twips(p.x(), p.y())});
    }
    return o;
}

// With c = r / cos(pi/8), the control points sit where the tangents at neighbouring anchors cross;
// for r = 30, c is about 32.47. The angles increase, so with y pointing down the outline runs
// clockwise on screen.
Outline circle(double r)
{
    // Eight quadratic arcs: each control point sits where the two end tangents meet.
    Outline o;
    const double c = r / qCos(M_PI / 8);
    o.start = twips(r, 0);
    for (int i = 1; i <= 8; ++i) {
        const double mid = (i - 0.5) * M_PI / 4, end = i * M_PI / 4;
        o.steps.push_back({true, twips(c * qCos(mid), c * qSin(mid)), twips(r * qCos(end), r * qSin(end))});
    }
    o.steps.back().anchor = o.start; // close exactly despite rounding
    return o;
}

// Shoelace formula. With y pointing down, a positive result means the outline runs clockwise on
// screen. The square (-1,-1), (1,-1), (1,1), (-1,1) gives +4.
double signedArea(const std::vector<QPointF>& pts)
{
    double a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const QPointF& p = pts[i];
        const QPointF& q = pts[(i + 1) % pts.size()];
        a += p.x() * q.y() - q.x() * p.y();
    }
    return a / 2;
}

// The fill lies on the right of every edge: the largest outline must run clockwise on
// screen (y down); the others keep their sense relative to it, so holes stay empty.
std::vector<Outline> contourOutlines(const std::vector<std::vector<QPointF>>& contours)
{
    // Outlines with fewer than three points are ignored. When two outlines have equal area, the
    // earlier one wins.
    const std::vector<QPointF>* largest = nullptr;
    for (const auto& c : contours)
        if (c.size() >= 3 && (!largest || std::abs(signedArea(c)) > std::abs(signedArea(*largest))))
            largest = &c;
    if (!largest)
        return {};
    // Every outline is reversed together with the largest one, so holes that run the other way
    // stay opposite to it.
    const bool reverse = signedArea(*largest) < 0;
    std::vector<Outline> outlines;
    // Each contour is taken by value, so reversing it leaves the caller's data untouched.
    for (auto c : contours) {
        if (c.size() < 3)
            continue;
        if (reverse)
            std::reverse(c.begin(), c.end());
        outlines.push_back(polygon(c));
    }
    return outlines;
}

Outline outlineFor(MovingShape::Kind kind, double size)
{
    // Square, star and heart points are listed clockwise on screen, starting at the top or
    // top-left, to match the fill-on-the-right rule.
    const double r = size / 2;
    std::vector<QPointF> pts;
    switch (kind) {
    case MovingShape::Circle:
        return circle(r);
    case MovingShape::Square:
        pts = {{-r, -r}, {r, -r}, {r, r}, {-r, r}};
        break;
    case MovingShape::Star:
        for (int i = 0; i < 10; ++i) {
            // Ten points alternate between the outer radius and 0.4 r, 36 degrees apart, starting
            // straight up.
            const double a = -M_PI / 2 + i * M_PI / 5, len = (i % 2) ? r * 0.4 : r;
            pts.emplace_back(len * qCos(a), len * qSin(a));
        }
        break;
    case MovingShape::Heart:
        // The classic parametric heart, scaled to fit the size, y pointing down.
        for (int i = 0; i < 36; ++i) {
            const double t = i * 2 * M_PI / 36;
            const double x = 16 * qPow(qSin(t), 3);
            const double y = 13 * qCos(t) - 5 * qCos(2 * t) - 2 * qCos(3 * t) - qCos(4 * t);
            // The curve spans x in ±16 and y from -17 to 5. The shift of 2.5 and the division by
            // 17 fit it into r. At t = pi the bottom tip lands at (0, 14.5r/17), and at t = 0 the
            // notch lands at (0, -7.5r/17).
            pts.emplace_back(x * r / 17, -(y + 2.5) * r / 17);
        }
        break;
    case MovingShape::Contours:
        break;
    }
    return polygon(pts);
}

QByteArray defineShape(quint16 id, const MovingShape& shape)
{
    const std::vector<Outline> outlines = shape.kind == MovingShape::Contours
                                              ? contourOutlines(shape.contours)
                                              : std::vector<Outline>{outlineFor(shape.kind, std::max(1.0, shape.size))};
    // The bounds start from half the nominal size and widen to the farthest contour coordinate.
    // The 10% margin then turns a size of 60 into 660 twips each way.
    double reach = std::max(1.0, shape.size) / 2;
    if (shape.kind == MovingShape::Contours)
        for (const auto& c : shape.contours)
            for (const QPointF& p : c)
                reach = std::max({reach, std::abs(p.x()), std::abs(p.y())});
    const qint32 half = qint32(qCeil(reach * kTwips * 1.1));

    QByteArray body;
    putU16(body, id);
    body += rect(-half, half, -half, half);
    body.append(char(1));    // one fill style
    body.append(char(0x00)); // solid
    putRgb(body, shape.color);
    body.append(char(0));    // no line styles

    BitWriter w;
    // One bit is enough to hold fill index 1; zero line bits means no line index fields follow.
    w.bits(1, 4); // fill index bits
    w.bits(0, 4); // line index bits
    bool first = true;
    for (const Outline& o : outlines) {
        // Style change: move to the start (the first also sets the fill on the right).
        w.bits(0, 1);
        // Later outlines only move the pen and inherit fill style 1 from the first one.
        w.bits(first ? 0b00101 : 0b00001, 5); // new styles, line style, fill 1, fill 0, move to
        const int mb = signedBits({o.start.x(), o.start.y()});
        w.bits(quint32(mb), 5);
        w.sbits(o.start.x(), mb);
        w.sbits(o.start.y(), mb);
        if (first)
            w.bits(1, 1); // fill style 1 = the only fill
        first = false;
        // Edges are stored as offsets from the pen, so `at` tracks the current position.
        QPoint at = o.start;
        for (const Outline::Step& s : o.steps) {
            w.bits(1, 1); // edge record
            if (s.curve) {
                // A curve is stored as the control offset from the pen and the anchor offset from
                // the control point.
                const QPoint c = s.control - at, a = s.anchor - s.control;
                // The width is written as n - 2 in four bits, so n ranges from 2 to 17.
                const int n = std::max(2, signedBits({c.x(), c.y(), a.x(), a.y()}));
                w.bits(0, 1);
                w.bits(quint32(n - 2), 4);
                for (int v : {c.x(), c.y(), a.x(), a.y()})
                    w.sbits(v, n);
            } else {
                const QPoint d = s.anchor - at;
                const int n = std::max(2, signedBits({d.x(), d.y()}));
                w.bits(1, 1);
                w.bits(quint32(n - 2), 4);
                w.bits(1, 1); // general line: both deltas
                w.sbits(d.x(), n);
                w.sbits(d.y(), n);
            }
            at = s.anchor;
        }
    }
    // Six zero bits form a non-edge record with no flags set, which ends the shape.
    w.bits(0, 6); // end of shape
    body += w.finish();
    return tag(TagDefineShape, body);
}

// 16.16 fixed point as a signed bit field.
qint32 fixed(double v) { return qint32(qRound(v * 65536.0)); }

QByteArray placeObject(quint16 depth, quint16 character, bool first, QPointF centre, double angle)
{
    QByteArray body;
    // 0x06 places a character with a matrix; 0x05 moves the character already at that depth to a
    // new matrix.
    body.append(char(first ? 0x06 : 0x05)); // matrix and character, or matrix and move
    putU16(body, depth);
    if (first)
        putU16(body, character);

    BitWriter w;
    const qint32 c = fixed(qCos(angle)), s = fixed(qSin(angle));
    w.bits(1, 1); // scale: the rotation's cosine on both axes
    // Angle 0 gives c = 65536, which needs 18 bits.
    int n = signedBits({c});
    w.bits(quint32(n), 5);
    w.sbits(c, n);
    w.sbits(c, n);
    w.bits(1, 1); // rotate/skew
    // Both signs are measured because -s can need one bit more: for s = -65536, s fits in 17 bits
    // but -s needs 18.
    n = signedBits({s, -qint64(s)});
    w.bits(quint32(n), 5);
    w.sbits(s, n);
    w.sbits(-s, n);
    // The translation is in twips, not in 16.16 fixed point.
    const QPoint t = twips(centre.x(), centre.y());
    n = signedBits({t.x(), t.y()});
    w.bits(quint32(n), 5);
    w.sbits(t.x(), n);
    w.sbits(t.y(), n);
    body += w.finish();
    return tag(TagPlaceObject2, body);
}

// Converts to the two-bit SWF rate field. Any rate outside the listed ones gets the 11025 code.
int rateCode(int sampleRate)
{
    switch (sampleRate) {
    case 5512: return 0;
    case 22050: return 2;
    case 44100: return 3;
    default: return 1; // 11025
    }
}

// Maps a rate back to the one its code actually plays, so 48000 becomes 11025.
int nominalRate(int sampleRate)
{
    static const int rates[] = {5512, 11025, 22050, 44100};
    return rates[rateCode(sampleRate)];
}

QByteArray soundStreamHead(int sampleRate, int perFrame)
{
    QByteArray body;
    const int rate = rateCode(sampleRate);
    // Bit 1 set marks 16-bit samples; bit 0 clear marks mono.
    body.append(char((rate << 2) | 0x02));                     // playback: rate, 16-bit, mono
    body.append(char((3 << 4) | (rate << 2) | 0x02));          // stream: PCM little-endian, same
    // Samples per frame, clamped to the 16-bit field.
    putU16(body, quint16(std::clamp(perFrame, 0, 0xffff)));
    return tag(TagSoundStreamHead2, body);
}

QByteArray deflate(const QByteArray& in)
{
    // compressBound gives the worst-case output size. On failure the result is empty.
    uLongf size = compressBound(uLong(in.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(in.constData()), uLong(in.size()), Z_BEST_COMPRESSION) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

} // namespace

QByteArray writeSong(const Song& song)
{
    // Frames are limited to the 16-bit count field, and the rate to 1 to 120.
    const int frames = std::clamp(song.frameCount, 1, 0xffff);
    const int fps = std::clamp(song.frameRate, 1, 120);
    const int width = std::max(1, song.width), height = std::max(1, song.height);

    QByteArray body = rect(0, width * kTwips, 0, height * kTwips);
    // A whole rate in 8.8 form, so 12 becomes 0x0C00.
    putU16(body, quint16(fps << 8)); // 8.8 fixed point
    putU16(body, quint16(frames));

    QByteArray attrs;
    putU32(attrs, 0); // ActionScript 1/2, local files only
    body += tag(TagFileAttributes, attrs);
    QByteArray bg;
    putRgb(bg, song.background);
    body += tag(TagSetBackgroundColor, bg);

    const int rate = nominalRate(song.sampleRate);
    const bool hasSound = !song.samples.empty();
    if (hasSound)
        body += soundStreamHead(rate, (rate + fps / 2) / fps);

    // Character ids start at 1 and stay within 16 bits.
    for (size_t i = 0; i < song.shapes.size() && i < 0xfffe; ++i)
        body += defineShape(quint16(i + 1), song.shapes[i]);

    const qint64 total = qint64(song.samples.size());
    for (int f = 0; f < frames; ++f) {
        // t goes from 0 to 1 inclusive, so the last frame sits exactly at `to`; with 48 frames,
        // frame 47 gives t = 1.
        const double t = frames > 1 ? double(f) / (frames - 1) : 0.0;
        for (size_t i = 0; i < song.shapes.size() && i < 0xfffe; ++i) {
            const MovingShape& s = song.shapes[i];
            const QPointF centre = s.from + (s.to - s.from) * t;
            // Depth equals the character id. The first frame places each shape and later frames
            // move it.
            body += placeObject(quint16(i + 1), quint16(i + 1), f == 0, centre, s.turns * 2 * M_PI * t);
        }
        // Each frame carries the samples that play while it is on screen.
        const qint64 first = qint64(f) * rate / fps, last = std::min(total, qint64(f + 1) * rate / fps);
        // At 11025 Hz and 12 fps, frame 1 covers samples 918 up to 1837. Frames after the samples
        // run out get no block, and samples past the last frame are dropped.
        if (hasSound && first < last) {
            QByteArray pcm;
            pcm.reserve(qsizetype((last - first) * 2));
            for (qint64 k = first; k < last; ++k)
                putU16(pcm, quint16(song.samples[size_t(k)]));
            body += tag(TagSoundStreamBlock, pcm);
        }
        body += tag(TagShowFrame, {});
    }
    body += tag(TagEnd, {});

    // The length field counts the 8 header bytes plus the uncompressed body, even when the body is
    // compressed.
    QByteArray out(song.compressed ? "CWS" : "FWS");
    out.append(char(kVersion));
    putU32(out, quint32(8 + body.size()));
    if (!song.compressed)
        return out + body;
    const QByteArray packed = deflate(body);
    // A failed compression yields an empty array instead of a truncated file.
    return packed.isEmpty() ? QByteArray() : out + packed;
}

} // namespace swf
