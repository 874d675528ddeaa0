// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The region of a picture's pixels that are at least half opaque: a skin outline's shape.
#include <QImage>
#include <QRegion>

namespace course {

// Pixel coordinates of `mask`; empty for a null picture and for one without an alpha
// channel, which shapes nothing. Built from runs of pixels row by row, so that a mask of
// a whole screen costs a fraction of a millisecond rather than a bitmap's round trip.
QRegion OpaqueRegion(const QImage& mask);

} // namespace course
