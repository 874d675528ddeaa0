#include "shell/content/Picture.h"

#include "shell/content/ContentPaths.h"
#include "platform/ContentFile.h"
#include "platform/Logging.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QtConcurrent/QtConcurrentMap>

#include <cstring>

namespace course {

int PictureFrames::totalMs() const
{
    int total = 0;
    for (int d : delaysMs)
        total += d;
    return total;
}

size_t PictureFrames::frameIndexAt(qint64 elapsedMs) const
{
    const int total = totalMs();
    if (frames.size() < 2 || total <= 0)
        return 0;
    qint64 t = std::max<qint64>(0, elapsedMs) % total;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (t < delaysMs[i])
            return i;
        t -= delaysMs[i];
    }
    return frames.size() - 1;
}

const QImage& PictureFrames::frameAt(qint64 elapsedMs) const { return frames[frameIndexAt(elapsedMs)]; }

bool PictureFrames::looksChanged(size_t frame) const
{
    return changes.size() != frames.size() || !changes[frame].isEmpty();
}

qint64 PictureFrames::nextFrameChange(qint64 elapsedMs) const
{
    const int total = totalMs();
    if (frames.size() < 2 || total <= 0)
        return -1;
    const qint64 elapsed = std::max<qint64>(0, elapsedMs);
    // Frames that look like the one before them are held, not shown again. The rest of this
    // pass and one whole pass more find the next real change, or there is none.
    qint64 boundary = elapsed - elapsed % total;
    size_t frame = 0;
    for (size_t seen = 0; seen <= 2 * frames.size(); ++seen) {
        boundary += delaysMs[frame];
        frame = (frame + 1) % frames.size();
        if (boundary > elapsed && looksChanged(frame))
            return boundary;
    }
    return -1;
}

QRect PictureFrames::changeAt(qint64 elapsedMs) const
{
    const size_t frame = frameIndexAt(elapsedMs);
    return changes.size() == frames.size() ? changes[frame] : frames[frame].rect();
}

namespace {

// The smallest rectangle holding every pixel in which `a` and `b` differ.
QRect differenceOf(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format() || a.colorTable() != b.colorTable())
        return a.rect().united(b.rect());
    const int rowBytes = (a.width() * a.depth() + 7) / 8;
    auto rowDiffers = [&](int y) { return std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(rowBytes)) != 0; };
    int top = 0;
    while (top < a.height() && !rowDiffers(top))
        ++top;
    if (top == a.height())
        return {};
    int bottom = a.height() - 1;
    while (!rowDiffers(bottom))
        --bottom;
    if (a.depth() % 8 != 0)
        return QRect(0, top, a.width(), bottom - top + 1);
    const int pixelBytes = a.depth() / 8;
    auto columnDiffers = [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (std::memcmp(a.constScanLine(y) + x * pixelBytes, b.constScanLine(y) + x * pixelBytes, size_t(pixelBytes)) != 0)
                return true;
        return false;
    };
    int left = 0;
    while (!columnDiffers(left))
        ++left;
    int right = a.width() - 1;
    while (!columnDiffers(right))
        --right;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

void PictureFrames::findChanges()
{
    changes.assign(frames.size(), QRect());
    if (frames.size() < 2)
        return;
    for (size_t i = 0; i < frames.size(); ++i)
        changes[i] = differenceOf(frames[i], frames[(i + frames.size() - 1) % frames.size()]);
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

Picture decodeFromFile(const QString& path, QString* why)
{
    auto refuse = [&](const QString& reason) -> Picture {
        if (why)
            *why = reason;
        return nullptr;
    };
    // The file's own signature names its format (content often carries a picture under
    // another format's extension). Named, and with detection off, the reader loads only
    // that format's plugin, if it has one; detecting would load every plugin installed.
    QFile file;
    if (QString unopened; !OpenContentFile(file, path, &unopened))
        return refuse(unopened);
    const QByteArray format = formatBySignature(file.peek(8));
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
    pic->findChanges();
    return pic;
}

} // namespace

Picture DecodePictureFile(const QString& path, QString* why) { return decodeFromFile(path, why); }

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
    // What is cached needs no decoding: only the rest goes to every core.
    QList<Picture> pictures(paths.size());
    QList<qsizetype> rest;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (Picture cached = cache().find(paths[i]))
            pictures[i] = std::move(cached);
        else
            rest << i;
    }
    const auto decode = [&paths](qsizetype i) { return StorePictureFile(paths[i], decodeFromFile(paths[i], nullptr)); };
    if (rest.size() == 1) {
        pictures[rest.front()] = decode(rest.front());
    } else if (rest.size() > 1) {
        const QList<Picture> decoded = QtConcurrent::blockingMapped(rest, decode);
        for (qsizetype k = 0; k < rest.size(); ++k)
            pictures[rest[k]] = decoded[k];
    }
    return pictures;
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
    pic->findChanges();
    return pic;
}

} // namespace course
