// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/content/PictureOnDemand.h"

namespace course {

PictureOnDemand PictureOnDemand::later(const QString& path, QSize place)
{
    PictureOnDemand p;
    // Copies share later_, so whichever copy first calls image() decodes for all of them.
    p.later_ = std::make_shared<Later>();
    p.later_->path = path;
    p.later_->place = place;
    return p;
}

const QImage& PictureOnDemand::image() const
{
    static const QImage none;
    if (!later_)
        return decoded_ ? decoded_->frames.front() : none;
    // done is set even when loading fails, so a failed file is not retried and stays a null image.
    if (!later_->done) {
        later_->held = LoadPictureFile(later_->path, later_->place); // from the cache when decoded ahead
        later_->done = true;
    }
    return later_->held ? later_->held->frames.front() : none;
}

qint64 PictureOnDemand::sizeInBytes() const
{
    // pending() is checked first so that asking for the size never triggers a decode.
    return pending() ? 0 : image().sizeInBytes();
}

QSize PictureOnDemand::size() const
{
    // Called only for its side effect: it decodes a pending picture so that later_->held is set
    // before it is read.
    image();
    const Picture& pic = later_ ? later_->held : decoded_;
    return pic ? pic->size : QSize();
}

} // namespace course
