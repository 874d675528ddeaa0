// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A skin picture that is decoded when it is first shown: a button's hover and pressed
// artwork and an animation's later frames, which the first paint of a screen does not need.
#include "shell/content/Picture.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

namespace course {

class PictureOnDemand {
public:
    PictureOnDemand() = default;
    PictureOnDemand(Picture decoded) : decoded_(std::move(decoded)) {} // NOLINT: already at hand
    // The picture file at `path`, decoded for `place` (design pixels) at the first call of
    // image().
    static PictureOnDemand later(const QString& path, QSize place = QSize());

    const QImage& image() const;
    bool isNull() const { return image().isNull(); }
    bool pending() const { return later_ && !later_->done; }
    // The file still to decode ("" when there is none) and the place it is for.
    QString pendingPath() const { return pending() ? later_->path : QString(); }
    QSize pendingPlace() const { return pending() ? later_->place : QSize(); }
    // The decoded size; 0 while it is pending.
    qint64 sizeInBytes() const;
    // The picture's own size, as its file tells it (its image may be decoded smaller);
    // decodes a pending one.
    QSize size() const;

private:
    struct Later {
        QString path;
        QSize place;
        bool done = false;
        Picture held; // shared with the picture cache while the skin is in use
    };
    Picture decoded_;
    std::shared_ptr<Later> later_; // shared by copies: one decode for all of them
};

} // namespace course
