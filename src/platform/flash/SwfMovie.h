// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a Flash movie's header and tag stream, and rewrites it to stop on its last frame
// (the player has no loop switch of its own).
#include <QByteArray>

namespace course::flash {

struct SwfMovie {
    bool valid = false;         // readable header, whole tag stream up to the End tag
    bool lzma = false;          // "ZWS": not rewritten here
    bool actionScript3 = false; // AS3 timelines take no AS1 stop action
    int version = 0;
    int frameCount = 0;
    double frameRate = 0;       // frames per second
    QByteArray body;            // everything after the 8-byte header, uncompressed ("FWS"/"CWS")

    double seconds() const { return frameRate > 0 ? frameCount / frameRate : 0; }
};

// Never throws; a file that is not a movie gives valid == false.
SwfMovie readSwf(const QByteArray& file);

// The movie as an uncompressed "FWS" file whose main timeline stops on its last frame, or
// an empty array when that cannot be done (invalid, LZMA, ActionScript 3).
QByteArray playOnce(const SwfMovie& movie);

} // namespace course::flash
