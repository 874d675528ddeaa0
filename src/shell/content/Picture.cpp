// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/content/Picture.h"

#include "shell/content/ContentPaths.h"
#include "shell/content/PictureBudget.h"
#include "platform/ContentFile.h"
#include "platform/Logging.h"

#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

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

// What a frame of this size takes decoded, as the budget counts it before decoding.
qint64 bytesOf(const QSize& size)
{
    return pixelsOf(size) * 4;
}

bool fitsWithin(const QSize& inner, const QSize& outer)
{
    return inner.width() <= outer.width() && inner.height() <= outer.height();
}

// Whether a picture has the detail `want` needs: decoded for that place or a larger one,
// and not made smaller for the budget.
bool serves(const PictureFrames& pic, const QSize& want)
{
    return fitsWithin(DecodedPictureSize(pic.size, want), pic.frames.front().size());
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
        if (Picture earlier = entries.value(path).lock();
            earlier && fitsWithin(picture->frames.front().size(), earlier->frames.front().size()))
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

// The budget's share of a picture being decoded: given back unless the picture takes it.
class Share {
public:
    explicit Share(bool ahead) : ahead_(ahead) {}
    ~Share() { ReturnPictureBytes(bytes_); }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;
    bool take(qint64 bytes)
    {
        if (!TakePictureBytes(bytes, ahead_))
            return false;
        bytes_ += bytes;
        return true;
    }
    // Grown to `total` where the frames take more than was foreseen; false when the budget
    // cannot give it.
    bool cover(qint64 total) { return total <= bytes_ || take(total - bytes_); }
    // What the frames did not take, given back.
    void trim(qint64 total)
    {
        if (total < bytes_)
            ReturnPictureBytes(std::exchange(bytes_, total) - total);
    }
    // The picture holds the share from now on, and gives it back when it is freed.
    Picture holding(std::unique_ptr<PictureFrames> pic)
    {
        const qint64 bytes = std::exchange(bytes_, 0);
        return Picture(pic.release(), [bytes](const PictureFrames* p) {
            delete p;
            ReturnPictureBytes(bytes);
        });
    }

private:
    bool ahead_;
    qint64 bytes_ = 0;
};

// `wanted` made smaller, its proportions kept, until `frames` of it take at most `bytes`;
// invalid when that leaves less than a quarter of its width or height.
QSize smallerWithin(const QSize& wanted, int frames, qint64 bytes)
{
    const double scale = std::sqrt(double(bytes) / double(std::max<qint64>(1, bytesOf(wanted) * frames)));
    const QSize smaller(int(wanted.width() * scale), int(wanted.height() * scale));
    if (smaller.width() < std::max(1, wanted.width() / 4) || smaller.height() < std::max(1, wanted.height() / 4))
        return {};
    return smaller;
}

// A picture decoded for `place`; nullptr and *why when it cannot be. *tight is set where the
// budget of all pictures left it out or made it smaller than the place wants.
Picture decodeFromFile(const QString& path, const QSize& place, bool ahead, QString* why, bool* tight = nullptr)
{
    auto refuse = [&](const QString& reason) -> Picture {
        if (why)
            *why = reason;
        return nullptr;
    };
    auto noRoom = [&] {
        if (ahead)
            NoteAheadOfNeedRefusal();
        if (tight)
            *tight = true;
        return refuse(QStringLiteral("no room left in the budget for decoded pictures"));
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
    const QSize full = reader.canRead() ? reader.size() : QSize();
    const qint64 canvas = pixelsOf(full);
    const int count = reader.supportsAnimation() ? reader.imageCount() : 1;
    if (canvas > kPicturePixelBudget
        || (count > 0 && canvas * std::min(count, kMaxPictureFrames) > kPicturePixelBudget))
        return refuse(QStringLiteral("larger than the picture budget (%1 x %2 pixels, %3 frames)")
                          .arg(full.width())
                          .arg(full.height())
                          .arg(count));

    // Only as much detail as the place needs, and only what the budget of all pictures
    // gives: less for a screen on display where it is short, nothing ahead of need.
    Share share(ahead);
    const int frames = std::clamp(count, 1, kMaxPictureFrames);
    QSize decoded = DecodedPictureSize(full, place);
    if (!share.take(bytesOf(decoded) * frames)) {
        if (!ahead)
            decoded = smallerWithin(decoded, frames, PictureBytesLeft(false));
        if (ahead || !decoded.isValid() || !share.take(bytesOf(decoded) * frames))
            return noRoom();
        if (tight)
            *tight = true;
        qCInfo(lcContent) << "picture decoded smaller for the budget:" << path << decoded;
    }
    if (full.isValid() && decoded != full)
        reader.setScaledSize(decoded);

    auto pic = std::make_unique<PictureFrames>();
    pic->source = path;
    pic->size = full;
    qint64 pixels = 0, bytes = 0;
    while (int(pic->frames.size()) < kMaxPictureFrames) {
        QImage img = reader.read();
        if (img.isNull())
            break;
        // Readers that tell no size before decoding: the first frame says it for all.
        if (pic->frames.empty() && !full.isValid()) {
            pic->size = img.size();
            decoded = DecodedPictureSize(img.size(), place);
        }
        // Counted as read, before scaling: what the decoding itself took.
        pixels += pixelsOf(img.size() == decoded ? pic->size : img.size());
        if (pic->frames.empty() && count > 1 && pixels * std::min(count, kMaxPictureFrames) > kPicturePixelBudget)
            pixels = kPicturePixelBudget + 1;
        if (pixels > kPicturePixelBudget)
            return refuse(QStringLiteral("larger than the picture budget (frames beyond %1 pixels)")
                              .arg(kPicturePixelBudget));
        if (img.size() != decoded)
            img = img.scaled(decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (!share.cover(bytes + img.sizeInBytes())) {
            if (ahead || pic->frames.empty())
                return noRoom();
            if (tight)
                *tight = true;
            break; // an animation shown with the frames it has
        }
        bytes += img.sizeInBytes();
        pic->frames.push_back(std::move(img));
        const int delay = reader.nextImageDelay();
        pic->delaysMs.push_back(delay > 10 ? std::min(delay, 60000) : 100);
        if (!reader.supportsAnimation() || !reader.canRead())
            break;
    }
    if (pic->frames.empty())
        return refuse(reader.errorString());
    share.trim(bytes);
    pic->findChanges();
    return share.holding(std::move(pic));
}

} // namespace

namespace {
double pictureDetail = kPictureDetail;
} // namespace

double PictureDetail()
{
    return pictureDetail;
}

void SetPictureDetail(double detail)
{
    pictureDetail = std::clamp(detail, 1.0, double(kPictureDetail));
}

QSize DecodedPictureSize(QSize full, QSize place)
{
    if (full.isEmpty())
        return full;
    double scale = 1;
    if (place.isValid())
        scale = std::max(pictureDetail * place.width() / full.width(),
                         pictureDetail * place.height() / full.height());
    scale = std::min({scale, 1.0, std::sqrt(double(kMostDecodedPixels) / double(pixelsOf(full)))});
    if (scale >= 1)
        return full;
    return QSize(std::max(1, int(std::lround(full.width() * scale))), std::max(1, int(std::lround(full.height() * scale))));
}

Picture DecodePictureFile(const QString& path, QString* why, QSize place)
{
    const bool ahead = AheadOfNeedScope::active();
    bool tight = false;
    Picture pic = decodeFromFile(path, place, ahead, why, &tight);
    // Short of room for a screen on display: what is decoded ahead of need gives way.
    if (tight && !ahead && MakeRoomForShownPictures()) {
        pic = nullptr;
        pic = decodeFromFile(path, place, ahead, why);
    }
    return pic;
}

Picture CachedPictureFile(const QString& path, QSize place)
{
    Picture hit = cache().find(path);
    return hit && serves(*hit, place) ? hit : nullptr;
}

Picture StorePictureFile(const QString& path, Picture picture)
{
    return picture ? cache().store(path, std::move(picture)) : nullptr;
}

Picture LoadPictureFile(const QString& path, QSize place)
{
    Picture hit = cache().find(path);
    if (hit && serves(*hit, place))
        return hit;
    QString why;
    Picture pic = DecodePictureFile(path, &why, place);
    if (!pic) {
        // What there is, smaller than the place wants, rather than nothing.
        if (hit)
            return hit;
        qCWarning(lcContent) << "picture cannot be decoded:" << path << why;
        return nullptr;
    }
    return cache().store(path, std::move(pic));
}

QList<Picture> DecodePictureFilesAtOnce(const QStringList& paths, const QList<QSize>& places)
{
    // What is cached needs no decoding: only the rest goes to every core.
    const auto placeOf = [&places](qsizetype i) { return i < places.size() ? places[i] : QSize(); };
    std::vector<Picture> pictures(size_t(paths.size()));
    QList<qsizetype> rest;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (Picture cached = CachedPictureFile(paths[i], placeOf(i)))
            pictures[size_t(i)] = std::move(cached);
        else
            rest << i;
    }
    const bool ahead = AheadOfNeedScope::active();
    std::vector<char> tight(size_t(paths.size()), 0);
    // Each into its own slot: the decoding threads keep no copy of a picture once done,
    // so one let go is freed at once.
    auto decode = [&](qsizetype& i) {
        bool shortOfRoom = false;
        Picture pic = decodeFromFile(paths[i], placeOf(i), ahead, nullptr, &shortOfRoom);
        tight[size_t(i)] = shortOfRoom;
        pictures[size_t(i)] = StorePictureFile(paths[i], std::move(pic));
    };
    const auto decodeAll = [&](QList<qsizetype> which) {
        if (which.size() == 1)
            decode(which.front());
        else if (which.size() > 1)
            QtConcurrent::blockingMap(which, decode);
    };
    decodeAll(rest);
    // Where the budget fell short for the screen on display, what is decoded ahead of need
    // gives way, and those are decoded again.
    QList<qsizetype> again;
    for (qsizetype i : rest)
        if (tight[size_t(i)])
            again << i;
    if (!ahead && !again.isEmpty() && MakeRoomForShownPictures()) {
        for (qsizetype i : again)
            pictures[size_t(i)] = nullptr;
        decodeAll(again);
    }
    return QList<Picture>(pictures.begin(), pictures.end());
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
    pic->size = frames.front().size();
    pic->delaysMs.assign(frames.size(), delayMs);
    pic->frames = std::move(frames);
    pic->findChanges();
    return pic;
}

} // namespace course
