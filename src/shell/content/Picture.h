// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The picture's own size, as its file tells it. Its frames may be decoded smaller: as
    // large as its place needs, or smaller still where the budget is short (PictureBudget.h).
    QSize size;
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

// Pictures are drawn at places of the 800 x 600 design, and the window shows the design at
// most this many times enlarged (a full screen): no picture is decoded with more detail.
inline constexpr int kPictureDetail = 2;
// The detail pictures are decoded with, between 1 and kPictureDetail: as much as the
// largest screen of this computer can show of the design (a 1024 x 768 screen needs 1.28),
// so that a small screen does not hold pixels it can never show. kPictureDetail until set.
double PictureDetail();
void SetPictureDetail(double detail);
// However large its place, a picture is decoded to no more pixels than the whole design
// enlarged so (1600 x 1200).
inline constexpr qint64 kMostDecodedPixels = 800LL * 600 * kPictureDetail * kPictureDetail;
// The size a picture of `full` size decodes to for `place` (design pixels; invalid: any
// place, such as a widget's picture fitted into it): enough for the place stretched to its
// size at PictureDetail(), its proportions kept, never larger than the file.
QSize DecodedPictureSize(QSize full, QSize place = QSize());

// Loads a picture from a full content path (DataRoot & "Data\..."). nullptr when the file is
// missing or cannot be decoded (one line in the content log).
Picture LoadPicture(const QString& contentPath);
// Loads from a file-system path (no content-root check): skin artwork after its own
// resolution, design art, the recording folder. Every caller shares one cache keyed by
// path, so a picture named by many buttons or widgets is decoded and held once; the cache
// holds nothing itself, a picture no one holds is freed. `place` as for DecodedPictureSize.
Picture LoadPictureFile(const QString& fileSystemPath, QSize place = QSize());
// The picture already in the cache for this path, decoded for this place or a larger one,
// or nullptr (never decodes).
Picture CachedPictureFile(const QString& fileSystemPath, QSize place = QSize());
// Decodes without the cache, within the pixel limit of one picture and the budget of all
// (PictureBudget.h); nullptr and *why when it cannot. Safe on any thread.
Picture DecodePictureFile(const QString& fileSystemPath, QString* why = nullptr, QSize place = QSize());
// Puts a picture decoded elsewhere into the cache; returns the one the cache keeps (an
// earlier entry for the same path wins, unless it was decoded smaller). Safe on any thread.
Picture StorePictureFile(const QString& fileSystemPath, Picture picture);
// Decodes picture files on every core at once into the cache (those cached already are not
// decoded again); the result holds them, in the order of `paths` (nullptr: unreadable).
// `places` goes with `paths` (missing ones: any place).
QList<Picture> DecodePictureFilesAtOnce(const QStringList& fileSystemPaths, const QList<QSize>& places = {});
// Wraps images drawn by the program (design pictures).
Picture MakePicture(std::vector<QImage> frames, int delayMs, const QString& source);

} // namespace course
