#include "shell/content/Picture.h"

#include "shell/content/ContentPaths.h"
#include "platform/Logging.h"

#include <QImageReader>
#include <QHash>

namespace course {

int PictureFrames::totalMs() const
{
    int total = 0;
    for (int d : delaysMs)
        total += d;
    return total;
}

const QImage& PictureFrames::frameAt(qint64 elapsedMs) const
{
    const int total = totalMs();
    if (frames.size() < 2 || total <= 0)
        return frames.front();
    qint64 t = elapsedMs % total;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (t < delaysMs[i])
            return frames[i];
        t -= delaysMs[i];
    }
    return frames.back();
}

Picture LoadPictureFile(const QString& path)
{
    // Pictures are small and reused (letters, answers): keep the decoded frames.
    static QHash<QString, std::weak_ptr<const PictureFrames>> cache;
    if (auto hit = cache.value(path).lock())
        return hit;

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    auto pic = std::make_shared<PictureFrames>();
    pic->source = path;
    // Animated GIFs can be long; cap the frames so a hostile file cannot exhaust memory.
    constexpr int kMaxFrames = 400;
    while (static_cast<int>(pic->frames.size()) < kMaxFrames) {
        QImage img = reader.read();
        if (img.isNull())
            break;
        pic->frames.push_back(std::move(img));
        const int delay = reader.nextImageDelay();
        pic->delaysMs.push_back(delay > 10 ? delay : 100);
        if (!reader.supportsAnimation() || !reader.canRead())
            break;
    }
    if (pic->frames.empty()) {
        qCWarning(lcContent) << "picture cannot be decoded:" << path << reader.errorString();
        return nullptr;
    }
    cache.insert(path, pic);
    return pic;
}

Picture LoadPicture(const QString& contentPath)
{
    const QString file = ResolveContentPath(contentPath);
    if (file.isEmpty()) {
        qCWarning(lcContent) << "picture missing:" << contentPath;
        return nullptr;
    }
    return LoadPictureFile(file);
}

Picture MakePicture(std::vector<QImage> frames, int delayMs, const QString& source)
{
    if (frames.empty())
        return nullptr;
    auto pic = std::make_shared<PictureFrames>();
    pic->source = source;
    pic->delaysMs.assign(frames.size(), delayMs);
    pic->frames = std::move(frames);
    return pic;
}

} // namespace course
