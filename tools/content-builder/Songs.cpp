// SPDX-License-Identifier: GPL-3.0-or-later
// The songs of Data\Set: small Flash movies of moving shapes over a children's tune.
#include "Art.h"
#include "Builder.h"
#include "Tables.h"
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QtEndian>
#ifdef BUILDER_HAVE_SWF
#include "SwfWriter.h"
#endif

namespace {

#ifdef BUILDER_HAVE_SWF
// One letter's outlines in the course's Arabic face, centred, `size` pixels at its largest.
std::vector<std::vector<QPointF>> letterContours(const QString& letter, double size)
{
    QPainterPath path;
    path.addText(0, 0, arabicFont(size * 2, true), letter);
    const QRectF b = path.boundingRect();
    if (b.isEmpty())
        return {};
    const double k = size / std::max(b.width(), b.height());
    QTransform t;
    t.scale(k, k);
    t.translate(-b.center().x(), -b.center().y());
    std::vector<std::vector<QPointF>> contours;
    for (const QPolygonF& poly : path.toSubpathPolygons(t)) {
        std::vector<QPointF> pts(poly.begin(), poly.end());
        if (pts.size() > 1 && pts.front() == pts.back())
            pts.pop_back();
        contours.push_back(std::move(pts));
    }
    return contours;
}
#endif

#ifndef BUILDER_HAVE_SWF
// Without the project's SWF writer: a still, silent movie of the right size, so the songs
// screen still has something to load. Header, background colour, one frame, end.
QByteArray stillMovie(QColor background)
{
    QByteArray body;
    // RECT of 0..8000 x 0..5480 twips, 14 bits a field.
    const quint32 fields[4] = {0, 8000, 0, 5480};
    quint64 bits = 14;
    int used = 5;
    for (quint32 f : fields) { bits = (bits << 14) | f; used += 14; }
    const int bytes = (used + 7) / 8;
    bits <<= bytes * 8 - used;
    for (int i = bytes - 1; i >= 0; --i) body.append(char((bits >> (8 * i)) & 0xff));
    body.append(char(0)); body.append(char(12)); // 12 frames a second
    body.append(char(1)); body.append(char(0));  // one frame
    body.append(char(0x43)); body.append(char(0x02)); // SetBackgroundColor, 3 bytes
    body.append(char(background.red())); body.append(char(background.green())); body.append(char(background.blue()));
    body.append(char(0x40)); body.append(char(0x00)); // ShowFrame
    body.append(char(0x00)); body.append(char(0x00)); // End
    QByteArray file("FWS");
    file.append(char(6));
    quint32 len = quint32(8 + body.size());
    for (int i = 0; i < 4; ++i) file.append(char((len >> (8 * i)) & 0xff));
    return file + body;
}
#endif

} // namespace

void Builder::songs()
{
    IniText index;
    std::vector<QStringList> rows;
    for (const QStringList& r : readTable(data, QStringLiteral("lessons.tsv")))
        if (r[0] == QLatin1String("song")) rows.push_back(r.mid(1));
    index.set(QStringLiteral("intialization"), QStringLiteral("TotalWords"), QString::number(rows.size()));
    const QColor palette[] = {QColor(240, 80, 90), QColor(60, 150, 240), QColor(250, 190, 40), QColor(90, 190, 100), QColor(170, 100, 220)};
    for (int i = 0; i < int(rows.size()); ++i) {
        const QStringList& r = rows[size_t(i)];
        const QString sec = QStringLiteral("Word%1").arg(i + 1);
        index.set(sec, QStringLiteral("Word"), r[1]);
        index.set(sec, QStringLiteral("SwfName"), r[0]);
        const Sound tune = synthTune(r[2], r[3].toInt(), 11025, 0.5);
#ifdef BUILDER_HAVE_SWF
        swf::Song song;
        song.background = QColor(255, 248, 215).darker(100 + i * 4);
        song.frameRate = 12;
        song.frameCount = std::max(24, int(tune.samples.size() * 12 / 11025) + 6);
        song.sampleRate = 11025;
        for (float v : tune.samples) song.samples.push_back(qint16(std::clamp(v, -1.0f, 1.0f) * 32000));
        // The letters song shows letters; the others dance with shapes.
        const bool letters = r[0] == QLatin1String("song1");
        const QString alphabet = QStringLiteral("أبتثجح");
        for (int k = 0; k < 6; ++k) {
            swf::MovingShape s;
            s.kind = swf::MovingShape::Kind((k + i) % 4);
            if (letters) {
                s.kind = swf::MovingShape::Contours;
                s.contours = letterContours(alphabet.mid(k, 1), 56 + (k % 3) * 10);
            }
            s.color = palette[(k + i) % 5];
            s.size = 40 + (k % 3) * 14;
            s.from = QPointF(40 + k * 64, k % 2 ? 40 : 230);
            s.to = QPointF(360 - k * 56, k % 2 ? 220 : 50);
            s.turns = letters ? 0 : k % 3; // letters stay upright to be read
            song.shapes.push_back(s);
        }
        song.compressed = i != 1; // one plain "FWS" movie beside the compressed ones
        tree.writeBytes(QStringLiteral("Data\\Set\\%1.swf").arg(r[0]), swf::writeSong(song));
#else
        Q_UNUSED(tune);
        tree.writeBytes(QStringLiteral("Data\\Set\\%1.swf").arg(r[0]), stillMovie(palette[i % 5]));
#endif
    }
    tree.writeIni(QStringLiteral("Data\\Set\\Index.Ved"), index);
}
