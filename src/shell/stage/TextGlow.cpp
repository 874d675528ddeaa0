// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/TextGlow.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace course {

namespace {
// A glow bigger than this many device pixels is not drawn (a runaway font size).
constexpr qint64 kMostPixels = 4'000'000;
// Strokes of text are thin beside the blur: this much of them blurred gives the full
// strength already, so the glow hugs a thin stroke or a dot as closely as a thick one.
constexpr float kGain = 6;

// One pass of a box blur of `radius` along rows (step 1) or columns (step `width`) of
// `v`; what lies beyond the edges counts as empty.
void boxPass(std::vector<float>& v, int lines, int length, int along, int across, int radius)
{
    std::vector<float> line(size_t(length) + 2 * size_t(radius), 0.0f);
    const float scale = 1.0f / float(2 * radius + 1);
    for (int l = 0; l < lines; ++l) {
        float* first = v.data() + size_t(l) * size_t(across);
        for (int i = 0; i < length; ++i)
            line[size_t(i + radius)] = first[size_t(i) * size_t(along)];
        float sum = 0;
        for (int i = 0; i < 2 * radius + 1; ++i)
            sum += line[size_t(i)];
        for (int i = 0; i < length; ++i) {
            first[size_t(i) * size_t(along)] = sum * scale;
            sum += (i + 2 * radius + 1 < int(line.size()) ? line[size_t(i + 2 * radius + 1)] : 0.0f) - line[size_t(i)];
        }
    }
}
} // namespace

void paintTextGlow(QPainter& p, const QPainterPath& glyphs, const QColor& colour, double reach, double strength)
{
    if (glyphs.isEmpty() || reach <= 0 || strength <= 0)
        return;
    // Worked out in device pixels, so the glow is as soft on a large window as on a small one.
    const QTransform toDevice = p.transform();
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    const double sigma = std::max(0.5, reach * scale / 2);
    // Three box passes come close to a gaussian of this sigma.
    const int radius = std::max(1, int(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2)));
    const int margin = 3 * radius + 2;
    const QRect area = toDevice.mapRect(glyphs.boundingRect()).toAlignedRect().adjusted(-margin, -margin, margin, margin);
    if (area.isEmpty() || qint64(area.width()) * area.height() > kMostPixels)
        return;

    QImage shape(area.size(), QImage::Format_Alpha8);
    shape.fill(0);
    {
        QPainter s(&shape);
        s.setRenderHint(QPainter::Antialiasing);
        s.setTransform(toDevice * QTransform::fromTranslate(-area.left(), -area.top()));
        s.fillPath(glyphs, Qt::black);
    }
    const int w = area.width(), h = area.height();
    std::vector<float> v(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const uchar* line = shape.constScanLine(y);
        for (int x = 0; x < w; ++x)
            v[size_t(y) * size_t(w) + size_t(x)] = line[x] / 255.0f;
    }
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(v, h, w, 1, w, radius);
        boxPass(v, w, h, w, 1, radius);
    }
    // Full strength on and near the glyphs, fading outwards, and never more.
    QImage glow(area.size(), QImage::Format_ARGB32_Premultiplied);
    const double most = std::clamp(strength, 0.0, 1.0) * colour.alphaF();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(glow.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double a = most * std::min(1.0f, kGain * v[size_t(y) * size_t(w) + size_t(x)]);
            line[x] = qPremultiply(qRgba(colour.red(), colour.green(), colour.blue(), int(a * 255 + 0.5)));
        }
    }
    p.save();
    p.resetTransform();
    p.drawImage(area.topLeft(), glow);
    p.restore();
}

} // namespace course
