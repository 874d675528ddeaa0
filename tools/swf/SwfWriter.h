// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes small Flash movies (SWF) for the sample songs and for tests: coloured vector
// shapes moving over a few seconds, with a sound track streamed frame by frame.
#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <vector>

namespace swf {

struct MovingShape {
    enum Kind { Circle, Square, Star, Heart, Contours } kind = Circle;
    QColor color;
    double size = 60;          // pixels
    QPointF from, to;          // centre at the first and at the last frame (pixels)
    double turns = 0;          // whole rotations over the movie
    // Contours: closed outlines around the centre in pixels (a letter's glyph, say); holes
    // run the other way round from the outer outlines. `size` is then unused.
    std::vector<std::vector<QPointF>> contours;
};

struct Song {
    int width = 400, height = 274;       // pixels
    int frameRate = 12;                   // frames per second
    int frameCount = 48;
    QColor background = QColor(255, 250, 220);
    std::vector<MovingShape> shapes;
    std::vector<qint16> samples;          // mono 16-bit sound track, may be empty
    int sampleRate = 11025;               // 5512, 11025, 22050 or 44100
    bool compressed = true;               // "CWS" (zlib) instead of "FWS"
};

// A complete SWF file (version 6 or later, ActionScript 1/2 only) that plays the song.
QByteArray writeSong(const Song& song);

} // namespace swf
