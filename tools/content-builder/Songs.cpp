// SPDX-License-Identifier: GPL-3.0-or-later
// The songs of Data\Set: small Flash movies of moving shapes over a children's tune.
#include "Art.h"
#include "Builder.h"
#include "Tables.h"
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>
#include <QtEndian>
#include "SwfWriter.h"

namespace {

// One letter's outlines in the course's Arabic face, centred, `size` pixels at its largest.
std::vector<std::vector<QPointF>> letterContours(const QString& letter, double size)
{
    // The glyph is laid out at twice the requested size and then scaled down by k below, so the
    // final contour size does not depend on the font's own metrics.
    QPainterPath path;
    path.addText(0, 0, arabicFont(size * 2, true), letter);
    const QRectF b = path.boundingRect();
    // A letter with no outline gives an empty box; returning no contours here also keeps k below
    // from dividing by a zero width and height.
    if (b.isEmpty())
        return {};
    // k makes the larger side of the box equal to size. For example, size 56 with an 80 by 100 box
    // gives k 0.56 and a 56 pixel tall letter.
    const double k = size / std::max(b.width(), b.height());
    QTransform t;
    t.scale(k, k);
    // QTransform applies the later translate to points first, so the box centre moves to the
    // origin and is then scaled.
    t.translate(-b.center().x(), -b.center().y());
    std::vector<std::vector<QPointF>> contours;
    for (const QPolygonF& poly : path.toSubpathPolygons(t)) {
        std::vector<QPointF> pts(poly.begin(), poly.end());
        // Closed subpaths repeat their first point at the end; dropping it leaves each contour
        // with distinct vertices only.
        if (pts.size() > 1 && pts.front() == pts.back())
            pts.pop_back();
        contours.push_back(std::move(pts));
    }
    return contours;
}


} // namespace

void Builder::songs()
{
    IniText index;
    std::vector<QStringList> rows;
    // Only rows tagged "song" are kept, without the tag, so r[0] is the movie name, r[1] the word,
    // r[2] the tune and r[3] a number. readTable's padding keeps r[3] in range on short rows.
    for (const QStringList& r : readTable(data, QStringLiteral("lessons.tsv")))
        if (r[0] == QLatin1String("song")) rows.push_back(r.mid(1));
    // IniText keeps sections in the order they are created, so this count's section is written
    // before every Word section.
    index.set(QStringLiteral("intialization"), QStringLiteral("TotalWords"), QString::number(rows.size()));
    const QColor palette[] = {QColor(240, 80, 90), QColor(60, 150, 240), QColor(250, 190, 40), QColor(90, 190, 100), QColor(170, 100, 220)};
    for (int i = 0; i < int(rows.size()); ++i) {
        const QStringList& r = rows[size_t(i)];
        const QString sec = QStringLiteral("Word%1").arg(i + 1);
        index.set(sec, QStringLiteral("Word"), r[1]);
        index.set(sec, QStringLiteral("SwfName"), r[0]);
        const Sound tune = synthTune(r[2], r[3].toInt(), 11025, 0.5);
        swf::Song song;
        // Each song is a little darker than the one before. Song 0 uses factor 100 (unchanged),
        // and song 3 uses factor 112.
        song.background = QColor(255, 248, 215).darker(100 + i * 4);
        song.frameRate = 12;
        // The tune's length in frames at 12 fps, plus 6 frames after it, and never under 24 frames
        // (2 s). For example, 22050 samples give 24 + 6 = 30 frames.
        song.frameCount = std::max(24, int(tune.samples.size() * 12 / 11025) + 6);
        song.sampleRate = 11025;
        // Samples are clamped to [-1, 1] before scaling, so 32000 keeps every value within the
        // qint16 range.
        for (float v : tune.samples) song.samples.push_back(qint16(std::clamp(v, -1.0f, 1.0f) * 32000));
        // The letters song shows letters; the others dance with shapes.
        const bool letters = r[0] == QLatin1String("song1");
        const QString alphabet = QStringLiteral("أبتثجح");
        for (int k = 0; k < 6; ++k) {
            swf::MovingShape s;
            // The first four kinds are used in turn, shifted by the song index so that songs start
            // on different kinds.
            s.kind = swf::MovingShape::Kind((k + i) % 4);
            if (letters) {
                s.kind = swf::MovingShape::Contours;
                // Letters are 56, 66 and 76 pixels, repeating.
                s.contours = letterContours(alphabet.mid(k, 1), 56 + (k % 3) * 10);
            }
            s.color = palette[(k + i) % 5];
            s.size = 40 + (k % 3) * 14;
            // Even shapes start low (y 230) and end high (y 50); odd shapes do the reverse, so
            // neighbouring shapes cross.
            s.from = QPointF(40 + k * 64, k % 2 ? 40 : 230);
            s.to = QPointF(360 - k * 56, k % 2 ? 220 : 50);
            s.turns = letters ? 0 : k % 3; // letters stay upright to be read
            song.shapes.push_back(s);
        }
        // Only the second song (i == 1) is written uncompressed.
        song.compressed = i != 1; // one plain "FWS" movie beside the compressed ones
        tree.writeBytes(QStringLiteral("Data\\Set\\%1.swf").arg(r[0]), swf::writeSong(song));
    }
    tree.writeIni(QStringLiteral("Data\\Set\\Index.Ved"), index);
}
