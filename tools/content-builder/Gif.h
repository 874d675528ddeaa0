// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small GIF89a writer: one shared 256-colour palette chosen by popularity, LZW-coded
// frames, and a looping animation when there is more than one frame. Deterministic.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <vector>

// Transparent parts are flattened onto the matte colour (GIF keeps no partial alpha).
QByteArray encodeGif(const std::vector<QImage>& frames, int delayMs = 250, QColor matte = Qt::white);
