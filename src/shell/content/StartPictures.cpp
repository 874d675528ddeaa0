#include "shell/content/StartPictures.h"

#include "platform/Logging.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <vector>

namespace course {

namespace {

constexpr quint32 kMagic = 0x41435350; // "ACSP"
constexpr quint32 kVersion = 2;
// What the folder may hold in all: a first screen of hostile content must not fill the disk.
constexpr qint64 kFolderBytes = 64LL << 20;
constexpr int kMaxSide = 32767;
const QString kSuffix = QStringLiteral(".pixels");

// What a kept picture must still match: its file's size and time of change.
struct SourceStamp {
    qint64 size = -1;
    qint64 modifiedMs = 0;
    bool operator==(const SourceStamp&) const = default;
};

std::optional<SourceStamp> stampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    return SourceStamp{info.size(), info.lastModified().toMSecsSinceEpoch()};
}

using KeptPictures = QHash<QString, Picture>; // by the path of their files

struct Taking {
    QString folder;
    std::atomic<bool> on{false};
    QMutex mutex;
    // The folder's pictures, read on another thread while the window opens.
    std::shared_future<KeptPictures> kept;
    struct Noted {
        std::weak_ptr<const PictureFrames> picture; // a picture the child has left is not written
        // Its file when it was decoded; none for one that came from the folder (or whose
        // file has gone): nothing to write.
        std::optional<SourceStamp> stamp;
    };
    std::vector<Noted> noted;
};

Taking& taking()
{
    static Taking t;
    return t;
}

QString fileNameFor(const QString& path)
{
    return QString::fromLatin1(QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex()) + kSuffix;
}

bool validFormat(qint32 format)
{
    return format > QImage::Format_Invalid && format < QImage::NImageFormats;
}

// Where a frame's pixels begin in the file: aligned, as the painter's wide loads like.
qint64 pixelsAt(qint64 position)
{
    constexpr qint64 kAlignment = 64;
    return (position + kAlignment - 1) / kAlignment * kAlignment;
}

// The file stays mapped while any frame of it shows: the kept pixels are read from the
// page cache as they are painted, not copied into fresh memory first (as the system's
// font and icon caches are read).
void releaseMapping(void* file)
{
    delete static_cast<std::shared_ptr<QFile>*>(file);
}

// A kept picture, if it is whole and its file has not changed since.
Picture readKept(const QDir& folder, const QString& name)
{
    auto file = std::make_shared<QFile>(folder.filePath(name));
    file->moveToThread(nullptr); // let go on whichever thread drops the last frame
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    const qint64 fileSize = file->size();
    const uchar* mapped = file->map(0, fileSize);
    if (!mapped)
        return nullptr;
    // The header is read from the mapping too: no read or seek of the file itself.
    QBuffer mapping;
    mapping.setData(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), fileSize));
    mapping.open(QIODevice::ReadOnly);
    QDataStream in(&mapping);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0, version = 0, frameCount = 0;
    QString source;
    SourceStamp kept;
    in >> magic >> version >> source >> kept.size >> kept.modifiedMs >> frameCount;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kVersion || name != fileNameFor(source)
        || frameCount < 1 || frameCount > quint32(kMaxPictureFrames) || stampOf(source) != kept) {
        return nullptr;
    }
    auto pic = std::make_shared<PictureFrames>();
    pic->source = source;
    qint64 pixels = 0;
    for (quint32 i = 0; i < frameCount; ++i) {
        qint32 width = 0, height = 0, format = 0, bytesPerLine = 0, delay = 0;
        QList<QRgb> colours;
        in >> width >> height >> format >> bytesPerLine >> delay;
        if (in.status() != QDataStream::Ok || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide
            || !validFormat(format) || delay < 1 || delay > 60000 || bytesPerLine < 1 || bytesPerLine % 4 != 0)
            return nullptr;
        pixels += qint64(width) * height;
        if (pixels > kPicturePixelBudget)
            return nullptr;
        quint32 colourCount = 0;
        in >> colourCount;
        if (in.status() != QDataStream::Ok || colourCount > 256)
            return nullptr;
        colours.resize(colourCount);
        for (QRgb& c : colours)
            in >> c;
        const qint64 at = pixelsAt(mapping.pos()), bytes = qint64(bytesPerLine) * height;
        if (in.status() != QDataStream::Ok || at + bytes > fileSize)
            return nullptr;
        auto* holder = new std::shared_ptr<QFile>(file);
        QImage frame(mapped + at, width, height, bytesPerLine, QImage::Format(format), releaseMapping, holder);
        if (frame.isNull()) { // a row too short for its width
            delete holder;
            return nullptr;
        }
        if (!colours.isEmpty())
            frame.setColorTable(colours); // a copy of its own: small paletted pictures
        pic->frames.push_back(std::move(frame));
        pic->delaysMs.push_back(delay);
        mapping.seek(at + bytes);
    }
    if (mapping.pos() != fileSize)
        return nullptr;
    pic->findChanges();
    return pic;
}

bool writeKept(const QString& keptFile, const PictureFrames& pic, const SourceStamp& stamp)
{
    QSaveFile file(keptFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << kVersion << pic.source << stamp.size << stamp.modifiedMs << quint32(pic.frames.size());
    for (size_t i = 0; i < pic.frames.size(); ++i) {
        const QImage& frame = pic.frames[i];
        out << qint32(frame.width()) << qint32(frame.height()) << qint32(frame.format()) << qint32(frame.bytesPerLine())
            << qint32(pic.delaysMs[i]) << quint32(frame.colorCount());
        for (QRgb c : frame.colorTable())
            out << c;
        const QByteArray padding(int(pixelsAt(file.pos()) - file.pos()), '\0');
        out.writeRawData(padding.constData(), int(padding.size()));
        out.writeRawData(reinterpret_cast<const char*>(frame.constBits()), int(frame.sizeInBytes()));
    }
    return out.status() == QDataStream::Ok && file.commit();
}

} // namespace

QString StartPicturesFolder(const QString& cacheFolder, const QString& firstScreen)
{
    const auto plain = [](QChar c) { return (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_'; };
    if (cacheFolder.isEmpty() || firstScreen.isEmpty() || !std::all_of(firstScreen.begin(), firstScreen.end(), plain))
        return {};
    return cacheFolder + QStringLiteral("/start-pictures/") + firstScreen;
}

void TakeStartPictures(const QString& folder)
{
    Taking& t = taking();
    QMutexLocker lock(&t.mutex);
    t.folder = folder;
    t.noted.clear();
    t.on = !folder.isEmpty();
    t.kept = {};
    if (t.on)
        t.kept = std::async(std::launch::async, [folder] {
                     KeptPictures kept;
                     const QDir dir(folder);
                     for (const QString& name : dir.entryList({QLatin1Char('*') + kSuffix}, QDir::Files))
                         if (Picture pic = readKept(dir, name))
                             kept.insert(pic->source, pic);
                     return kept;
                 }).share();
}

void StopTakingStartPictures()
{
    Taking& t = taking();
    t.on = false;
    QMutexLocker lock(&t.mutex);
    t.kept = {}; // what the first screen did not take is let go
}

Picture ReadStartPicture(const QString& path)
{
    Taking& t = taking();
    if (!t.on)
        return nullptr;
    std::shared_future<KeptPictures> kept;
    {
        QMutexLocker lock(&t.mutex);
        kept = t.kept;
    }
    return kept.valid() ? kept.get().value(path) : nullptr;
}

void NoteStartPicture(const Picture& picture, bool read)
{
    Taking& t = taking();
    if (!t.on || !picture)
        return;
    // Stamped now: a file changed between its decoding and the save must not seem kept.
    auto stamp = read ? std::nullopt : stampOf(picture->source);
    QMutexLocker lock(&t.mutex);
    t.noted.push_back({picture, std::move(stamp)});
}

void SaveStartPictures()
{
    Taking& t = taking();
    QMutexLocker lock(&t.mutex);
    if (t.folder.isEmpty())
        return;
    QSet<QString> keep;
    qint64 bytes = 0;
    bool madeFolder = false;
    for (const Taking::Noted& noted : t.noted) {
        const Picture pic = noted.picture.lock();
        if (!pic || pic->frames.size() != pic->delaysMs.size())
            continue;
        qint64 size = 0;
        for (const QImage& f : pic->frames)
            size += f.sizeInBytes();
        const QString name = fileNameFor(pic->source);
        if (keep.contains(name) || bytes + size > kFolderBytes)
            continue;
        keep.insert(name);
        bytes += size;
        if (!noted.stamp)
            continue;
        if (!madeFolder && !(madeFolder = QDir().mkpath(t.folder)))
            return; // nowhere to keep anything: the next start decodes, as the first did
        if (!writeKept(t.folder + u'/' + name, *pic, *noted.stamp))
            qCInfo(lcContent) << "cannot keep the decoded picture" << pic->source << "in" << t.folder;
    }
    t.noted.clear();
    // Any other kept picture is one this screen no longer shows, or a write cut off.
    const QDir dir(t.folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (name.contains(kSuffix) && !keep.contains(name))
            QFile::remove(dir.filePath(name));
}

} // namespace course
