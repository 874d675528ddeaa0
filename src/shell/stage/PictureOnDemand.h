#pragma once
// A skin picture that is decoded when it is first shown: a button's hover and pressed
// artwork and an animation's later frames, which the first paint of a screen does not need.
#include "shell/content/Picture.h"

#include <QImage>
#include <QString>
#include <memory>

namespace course {

class PictureOnDemand {
public:
    PictureOnDemand() = default;
    PictureOnDemand(QImage decoded) : image_(std::move(decoded)) {} // NOLINT: already at hand
    // The picture file at `path`, decoded at the first call of image().
    static PictureOnDemand later(const QString& path);

    const QImage& image() const;
    bool isNull() const { return image().isNull(); }
    bool pending() const { return later_ && !later_->done; }
    // The file still to decode ("" when there is none).
    QString pendingPath() const { return pending() ? later_->path : QString(); }
    // The decoded size; 0 while it is pending.
    qint64 sizeInBytes() const;

private:
    struct Later {
        QString path;
        bool done = false;
        Picture held; // shared with the picture cache while the skin is in use
    };
    QImage image_;
    std::shared_ptr<Later> later_; // shared by copies: one decode for all of them
};

} // namespace course
