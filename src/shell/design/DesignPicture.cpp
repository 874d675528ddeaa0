// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/design/DesignPicture.h"

#include "shell/design/DesignArt.h"

#include <QHash>
#include <QPainter>

#include <cmath>

namespace course {

namespace {
QImage placeholder(const QString& name)
{
    QImage img(160, 160, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(255, 210, 80));
    p.setPen(QPen(QColor(120, 80, 20), 4));
    p.drawEllipse(img.rect().adjusted(6, 6, -6, -6));
    p.drawText(img.rect(), Qt::AlignCenter, name);
    return img;
}
} // namespace

Picture DesignPicture(const QString& name, int delayMs)
{
    static QHash<QString, Picture> cache;
    if (auto it = cache.find(name); it != cache.end())
        return *it;
    // As detailed as the content's pictures, for a full screen; the drag icon is drawn at
    // its own pixel size, so it keeps the design's.
    const int detail = int(std::ceil(PictureDetail()));
    std::vector<QImage> frames = designFrames(name, name == QLatin1String("drag-icon") ? 1 : detail);
    if (frames.empty())
        frames.push_back(placeholder(name));
    Picture pic = MakePicture(std::move(frames), delayMs, QStringLiteral("design:") + name);
    cache.insert(name, pic);
    return pic;
}

} // namespace course
