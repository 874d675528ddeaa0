// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/OpaqueRegion.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace course {

namespace {

// Tells the alpha of each pixel of a row, whatever the picture's format: masks are often
// one bit a pixel with a transparent colour, and converting those to 8-bit alpha first
// costs more than the whole region.
class AlphaRows {
public:
    explicit AlphaRows(const QImage& mask)
    {
        switch (mask.format()) {
        case QImage::Format_Mono:
        case QImage::Format_MonoLSB:
        case QImage::Format_Indexed8:
        case QImage::Format_Alpha8:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            image_ = mask;
            break;
        default:
            image_ = mask.convertToFormat(QImage::Format_ARGB32);
        }
        // An index beyond the colour table counts as its last colour, as Qt draws it.
        const QList<QRgb> table = image_.colorTable();
        for (int i = 0; i < 256 && !table.isEmpty(); ++i)
            opaqueIndex_[i] = qAlpha(table[std::min<qsizetype>(i, table.size() - 1)]) >= 128;
    }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool sameAsRowAbove(int y) const
    {
        const size_t bytes = size_t((qint64(image_.width()) * image_.depth() + 7) / 8);
        return std::memcmp(image_.constScanLine(y), image_.constScanLine(y - 1), bytes) == 0;
    }
    // Whether each pixel of row `y` is at least half opaque, into `row`.
    void opaque(int y, std::vector<unsigned char>& row) const
    {
        const uchar* line = image_.constScanLine(y);
        const int w = image_.width();
        row.resize(size_t(w));
        switch (image_.format()) {
        case QImage::Format_Mono:
            for (int x = 0; x < w; ++x)
                row[size_t(x)] = opaqueIndex_[(line[x >> 3] >> (7 - (x & 7))) & 1];
            break;
        case QImage::Format_MonoLSB:
            for (int x = 0; x < w; ++x)
                row[size_t(x)] = opaqueIndex_[(line[x >> 3] >> (x & 7)) & 1];
            break;
        case QImage::Format_Indexed8:
            for (int x = 0; x < w; ++x)
                row[size_t(x)] = opaqueIndex_[line[x]];
            break;
        case QImage::Format_Alpha8:
            for (int x = 0; x < w; ++x)
                row[size_t(x)] = line[x] >= 128;
            break;
        default: {
            const auto* pixels = reinterpret_cast<const QRgb*>(line);
            for (int x = 0; x < w; ++x)
                row[size_t(x)] = qAlpha(pixels[x]) >= 128;
        }
        }
    }

private:
    QImage image_;
    bool opaqueIndex_[256] = {};
};

// The runs [left, right) of opaque pixels in one row.
void runsOf(const std::vector<unsigned char>& opaque, std::vector<int>& runs)
{
    runs.clear();
    const int width = int(opaque.size());
    int x = 0;
    while (x < width) {
        while (x < width && !opaque[size_t(x)])
            ++x;
        if (x == width)
            break;
        const int left = x;
        while (x < width && opaque[size_t(x)])
            ++x;
        runs.push_back(left);
        runs.push_back(x);
    }
}

} // namespace

QRegion OpaqueRegion(const QImage& mask)
{
    if (mask.isNull() || !mask.hasAlphaChannel())
        return {};
    const AlphaRows alpha(mask);
    // Rows with the same runs make one band of rectangles of the same height, in the
    // order QRegion::setRects requires (top to bottom, left to right, none touching).
    std::vector<QRect> rects;
    std::vector<int> band, row;
    std::vector<unsigned char> opaque;
    int bandTop = 0;
    auto closeBand = [&](int bottom) {
        for (size_t i = 0; i < band.size(); i += 2)
            rects.emplace_back(QPoint(band[i], bandTop), QPoint(band[i + 1] - 1, bottom - 1));
    };
    for (int y = 0; y < alpha.height(); ++y) {
        if (y > 0 && alpha.sameAsRowAbove(y))
            continue; // most rows of an outline: nothing to work out again
        alpha.opaque(y, opaque);
        runsOf(opaque, row);
        if (y > 0 && row == band)
            continue;
        closeBand(y);
        band.swap(row);
        bandTop = y;
    }
    closeBand(alpha.height());
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

} // namespace course
