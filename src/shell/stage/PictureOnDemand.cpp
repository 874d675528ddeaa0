#include "shell/stage/PictureOnDemand.h"

#include "platform/Logging.h"

#include <QtConcurrent/QtConcurrentMap>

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
    if (pending()) {
        Picture picture = CachedPictureFile(later_->path);
        if (!picture) {
            QString why;
            picture = StorePictureFile(later_->path, DecodePictureFile(later_->path, &why));
            if (!picture)
                qCWarning(lcSkin) << "picture cannot be read:" << later_->path << why;
        }
        settle(std::move(picture));
    }
    static const QImage none;
    if (later_)
        return later_->held ? later_->held->frames.front() : none;
    return image_;
}

void PictureOnDemand::settle(Picture decoded) const
{
    if (!pending())
        return;
    later_->held = std::move(decoded);
    later_->done = true;
}

qint64 PictureOnDemand::sizeInBytes() const
{
    return pending() ? 0 : image().sizeInBytes();
}

QList<Picture> DecodePictureFilesAtOnce(const QStringList& paths)
{
    return QtConcurrent::blockingMapped(paths, [](const QString& path) {
        if (Picture cached = CachedPictureFile(path))
            return cached;
        return StorePictureFile(path, DecodePictureFile(path));
    });
}

} // namespace course
