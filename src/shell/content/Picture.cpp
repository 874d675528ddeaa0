#include "shell/content/Picture.h"

#include "shell/content/ContentPaths.h"
#include "platform/Logging.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QtConcurrent/QtConcurrentMap>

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

qint64 PictureFrames::nextFrameChange(qint64 elapsedMs) const
{
    const int total = totalMs();
    if (frames.size() < 2 || total <= 0)
        return -1;
    const qint64 elapsed = std::max<qint64>(0, elapsedMs);
    const qint64 loopStart = elapsed - elapsed % total;
    qint64 boundary = loopStart;
    for (int d : delaysMs) {
        boundary += d;
        if (boundary > elapsed)
            return boundary;
    }
    return loopStart + total;
}

namespace {

// The formats the course's content uses, by their first bytes; empty when unknown.
QByteArray formatBySignature(const QByteArray& head)
{
    if (head.startsWith("\x89PNG"))
        return QByteArrayLiteral("png");
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (head.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    if (head.startsWith("\xFF\xD8\xFF"))
        return QByteArrayLiteral("jpeg");
    return {};
}

qint64 pixelsOf(const QSize& size)
{
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}

// Pictures are decoded once per file and shared: keyed by resolved path, held weakly so
// a picture nobody shows any more is freed.
struct PictureCache {
    QMutex mutex;
    QHash<QString, std::weak_ptr<const PictureFrames>> entries;

    Picture find(const QString& path)
    {
        QMutexLocker lock(&mutex);
        return entries.value(path).lock();
    }
    Picture store(const QString& path, Picture picture)
    {
        QMutexLocker lock(&mutex);
        if (Picture earlier = entries.value(path).lock())
            return earlier;
        if (entries.size() >= 1024)
            entries.removeIf([](const auto& entry) { return entry.value().expired(); });
        entries.insert(path, picture);
        return picture;
    }
};

PictureCache& cache()
{
    static PictureCache c;
    return c;
}

} // namespace

Picture DecodePictureFile(const QString& path, QString* why)
{
    auto refuse = [&](const QString& reason) -> Picture {
        if (why)
            *why = reason;
        return nullptr;
    };
    // The file's own signature names its format (content often carries a picture under
    // another format's extension). Named, and with detection off, the reader loads only
    // that format's plugin, if it has one; detecting would load every plugin installed.
    QFile file(path);
    const QByteArray format = file.open(QIODevice::ReadOnly) ? formatBySignature(file.peek(8)) : QByteArray();
    QImageReader reader(&file, format);
    reader.setDecideFormatFromContent(format.isEmpty());
    reader.setAutoDetectImageFormat(format.isEmpty());
    // The reader itself refuses single images above the budget (its limit is in MB).
    reader.setAllocationLimit(int(kPicturePixelBudget * 4 / (1024 * 1024)));
    // Refuse from the header where it tells the size, before decoding anything: an
    // animation's frames are each as large as its canvas.
    const qint64 canvas = reader.canRead() ? pixelsOf(reader.size()) : 0;
    const int count = reader.supportsAnimation() ? reader.imageCount() : 1;
    if (canvas > kPicturePixelBudget
        || (count > 0 && canvas * std::min(count, kMaxPictureFrames) > kPicturePixelBudget))
        return refuse(QStringLiteral("larger than the picture budget (%1 x %2 pixels, %3 frames)")
                          .arg(reader.size().width())
                          .arg(reader.size().height())
                          .arg(count));

    auto pic = std::make_shared<PictureFrames>();
    pic->source = path;
    qint64 pixels = 0;
    while (int(pic->frames.size()) < kMaxPictureFrames) {
        QImage img = reader.read();
        if (img.isNull())
            break;
        pixels += pixelsOf(img.size());
        // Readers that tell no size before decoding: the first frame says it for all.
        if (pic->frames.empty() && count > 1 && pixels * std::min(count, kMaxPictureFrames) > kPicturePixelBudget)
            pixels = kPicturePixelBudget + 1;
        if (pixels > kPicturePixelBudget)
            return refuse(QStringLiteral("larger than the picture budget (frames beyond %1 pixels)")
                              .arg(kPicturePixelBudget));
        pic->frames.push_back(std::move(img));
        const int delay = reader.nextImageDelay();
        pic->delaysMs.push_back(delay > 10 ? std::min(delay, 60000) : 100);
        if (!reader.supportsAnimation() || !reader.canRead())
            break;
    }
    if (pic->frames.empty())
        return refuse(reader.errorString());
    return pic;
}

Picture CachedPictureFile(const QString& path) { return cache().find(path); }

Picture StorePictureFile(const QString& path, Picture picture)
{
    return picture ? cache().store(path, std::move(picture)) : nullptr;
}

Picture LoadPictureFile(const QString& path)
{
    if (Picture hit = cache().find(path))
        return hit;
    QString why;
    Picture pic = DecodePictureFile(path, &why);
    if (!pic) {
        qCWarning(lcContent) << "picture cannot be decoded:" << path << why;
        return nullptr;
    }
    return cache().store(path, std::move(pic));
}

QList<Picture> DecodePictureFilesAtOnce(const QStringList& paths)
{
    return QtConcurrent::blockingMapped(paths, [](const QString& path) {
        if (Picture cached = cache().find(path))
            return cached;
        return StorePictureFile(path, DecodePictureFile(path));
    });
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
