#pragma once
// A small GIF89a writer: one shared 256-colour palette chosen by popularity, LZW-coded
// frames, and a looping animation when there is more than one frame. Deterministic.
#include <QByteArray>
#include <QImage>
#include <vector>

QByteArray encodeGif(const std::vector<QImage>& frames, int delayMs = 250);
