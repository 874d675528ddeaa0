/*
 * Decodes a deferred skin picture at most once, on the first call of image(), and every copy
 * shares that one result.
 */
#include "shell/stage/PictureOnDemand.h"

namespace course {

PictureOnDemand PictureOnDemand::later(const QString& path)
{
    PictureOnDemand p;
    p.later_ = std::make_shared<Later>();
    p.later_->path = path;
    return p;
}

const QImage& PictureOnDemand::image() const
{
    if (!later_)
        return image_;
    if (!later_->done) {
        later_->held = LoadPictureFile(later_->path); // from the cache when decoded ahead
        later_->done = true;
    }
    static const QImage none;
    // A load that yields nothing still counts as done, so it is not tried again and a null image
    // is returned.
    return later_->held ? later_->held->frames.front() : none;
}

qint64 PictureOnDemand::sizeInBytes() const
{
    return pending() ? 0 : image().sizeInBytes();
}

} // namespace course
