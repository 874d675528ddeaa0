#pragma once
// A picture loaded from the content tree (BMP, GIF, JPG, PNG): one or more frames, with
// the delays of an animated GIF. Shared between widgets; never changes once loaded.
#include <QImage>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

namespace course {

struct PictureFrames {
    QString source;              // file-system path or "design:<name>"
    std::vector<QImage> frames;  // at least one
    std::vector<int> delaysMs;   // one per frame
    // One per frame, in the frame's pixels: where it differs from the frame before it (the
    // first frame from the last), empty where the two look the same. What a repaint of the
    // next frame must cover. Left empty as a whole, every frame counts as changed all over.
    std::vector<QRect> changes;
    int totalMs() const;
    const QImage& frameAt(qint64 elapsedMs) const;
    // The elapsed time, after `elapsedMs`, at which frameAt next shows a frame that looks
    // different; -1 for a still picture (or one whose frames all look the same).
    qint64 nextFrameChange(qint64 elapsedMs) const;
    // Where the frame shown at `elapsedMs` differs from the one before it.
    QRect changeAt(qint64 elapsedMs) const;
    // Fills `changes` by comparing the frames.
    void findChanges();

private:
    size_t frameIndexAt(qint64 elapsedMs) const;
    bool looksChanged(size_t frame) const;
};

using Picture = std::shared_ptr<const PictureFrames>;

// The most pixels one picture may decode to, all its frames together (32 megapixels, about
// 128 MB): seventy times the whole 800 x 600 screen. Larger pictures are undecodable.
inline constexpr qint64 kPicturePixelBudget = 32LL * 1024 * 1024;
// Animated pictures stop at this many frames even within the budget.
inline constexpr int kMaxPictureFrames = 400;

// Loads a picture from a full content path (DataRoot & "Data\..."). nullptr when the file is
// missing or cannot be decoded (one line in the content log).
Picture LoadPicture(const QString& contentPath);
// Loads from a file-system path (no content-root check): skin artwork after its own
// resolution, design art, the recording folder. Every caller shares one cache keyed by
// path, so a picture named by many buttons or widgets is decoded and held once.
Picture LoadPictureFile(const QString& fileSystemPath);
// The picture already in the cache for this path, or nullptr (never decodes).
Picture CachedPictureFile(const QString& fileSystemPath);
// Decodes without the cache, within the pixel budget; nullptr and *why when it cannot.
// Safe on any thread (decoding ahead of need).
Picture DecodePictureFile(const QString& fileSystemPath, QString* why = nullptr);
// Puts a picture decoded elsewhere into the cache; returns the one the cache keeps (an
// earlier entry for the same path wins). Safe on any thread.
Picture StorePictureFile(const QString& fileSystemPath, Picture picture);
// Decodes picture files on every core at once into the cache (those cached already are not
// decoded again); the result holds them, in the order of `paths` (nullptr: unreadable).
QList<Picture> DecodePictureFilesAtOnce(const QStringList& fileSystemPaths);
// Wraps images drawn by the program (design pictures).
Picture MakePicture(std::vector<QImage> frames, int delayMs, const QString& source);

} // namespace course
