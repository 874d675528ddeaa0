// SPDX-License-Identifier: GPL-3.0-or-later
#include "SwfMovie.h"

#include <QtEndian>
#include <algorithm>
#include <zlib.h>

namespace course::flash {
namespace {

constexpr quint32 kMaxLength = 256u << 20; // larger files are not songs: refuse them
constexpr int kTagEnd = 0, kTagShowFrame = 1, kTagDoAction = 12, kTagFileAttributes = 69;

QByteArray inflate(const char* data, qsizetype size, quint32 expected)
{
    // Deflate expands at most about 1032 to 1: a small file declaring a huge length
    // gets no huge buffer.
    QByteArray out(std::min<qsizetype>(qsizetype(expected), size * 1040 + 64), Qt::Uninitialized);
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        return {};
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    zs.avail_in = uInt(size);
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = ::inflate(&zs, Z_FINISH);
    const qsizetype produced = qsizetype(zs.total_out);
    inflateEnd(&zs);
    // A stream that ends early is fine (some tools declare a length too large); one cut
    // off before its end or before the declared length is not.
    if (rc != Z_STREAM_END && produced < qsizetype(expected))
        return {};
    out.resize(produced);
    return out;
}

struct Tag {
    int code = 0;
    qsizetype start = 0; // header's first byte
    qsizetype body = 0;  // body's first byte
    qsizetype end = 0;   // one past the body
};

// The tag at pos, or code -1 when it runs past the end.
Tag readTag(const QByteArray& d, qsizetype pos)
{
    Tag t{-1, pos, pos, pos};
    if (pos + 2 > d.size())
        return t;
    const quint16 head = qFromLittleEndian<quint16>(d.constData() + pos);
    qsizetype len = head & 0x3f, at = pos + 2;
    if (len == 0x3f) {
        if (at + 4 > d.size())
            return t;
        len = qsizetype(qFromLittleEndian<quint32>(d.constData() + at));
        at += 4;
    }
    if (len < 0 || len > d.size() - at)
        return t;
    t.code = head >> 6;
    t.body = at;
    t.end = at + len;
    return t;
}

void putU16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

} // namespace

SwfMovie readSwf(const QByteArray& file)
{
    SwfMovie m;
    if (file.size() < 8)
        return m;
    const QByteArray sig = file.left(3);
    m.version = quint8(file[3]);
    const quint32 length = qFromLittleEndian<quint32>(file.constData() + 4);
    if (sig == "ZWS") {
        m.lzma = true;
        return m;
    }
    if ((sig != "FWS" && sig != "CWS") || length < 8 + 5 || length > kMaxLength)
        return m;
    if (sig == "FWS" && file.size() < qsizetype(length))
        return m;
    m.body = sig == "CWS" ? inflate(file.constData() + 8, file.size() - 8, length - 8) : file.mid(8, length - 8);
    const QByteArray& d = m.body;
    if (d.isEmpty())
        return m;

    // Frame rectangle: 5-bit field size, then four fields of that size.
    const int nbits = quint8(d[0]) >> 3;
    qsizetype pos = (5 + 4 * nbits + 7) / 8;
    if (pos + 4 > d.size())
        return m;
    m.frameRate = quint8(d[pos + 1]) + quint8(d[pos]) / 256.0;
    m.frameCount = qFromLittleEndian<quint16>(d.constData() + pos + 2);
    pos += 4;

    // Walk the main timeline; the End tag closes it (missing End: accept a clean end).
    while (pos < d.size()) {
        const Tag t = readTag(d, pos);
        if (t.code < 0)
            return m;
        if (t.code == kTagFileAttributes && t.end > t.body)
            m.actionScript3 = (quint8(d[t.body]) & 0x08) != 0;
        pos = t.end;
        if (t.code == kTagEnd)
            break;
    }
    m.valid = true;
    return m;
}

QByteArray playOnce(const SwfMovie& movie)
{
    if (!movie.valid || movie.lzma || movie.actionScript3)
        return {};
    const QByteArray& d = movie.body;
    const int nbits = quint8(d[0]) >> 3;
    const qsizetype headerEnd = (5 + 4 * nbits + 7) / 8 + 4;

    // The stop goes right before the last ShowFrame: it runs as that frame is shown.
    qsizetype insertAt = -1, pos = headerEnd;
    while (pos < d.size()) {
        const Tag t = readTag(d, pos);
        if (t.code < 0 || t.code == kTagEnd)
            break;
        if (t.code == kTagShowFrame)
            insertAt = t.start;
        pos = t.end;
    }
    if (insertAt < 0)
        insertAt = pos; // no frame shown at all: stop on the only one

    QByteArray stop;
    putU16(stop, quint16((kTagDoAction << 6) | 2));
    stop.append(char(0x07)).append(char(0x00)); // ActionStop, end of actions

    QByteArray out("FWS");
    out.append(char(movie.version));
    QByteArray body = d.left(insertAt) + stop + d.mid(insertAt);
    char len[4];
    qToLittleEndian(quint32(8 + body.size()), len);
    out.append(len, 4);
    return out + body;
}

} // namespace course::flash
