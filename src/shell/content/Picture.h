#pragma once
// A picture loaded from the content tree (BMP, GIF, JPG, PNG): one or more frames, with
// the delays of an animated GIF. Shared between widgets; never changes once loaded.
#include <QImage>
#include <QString>
#include <memory>
#include <vector>

namespace course {

struct PictureFrames {
    QString source;              // file-system path or "design:<name>"
    std::vector<QImage> frames;  // at least one
    std::vector<int> delaysMs;   // one per frame
    int totalMs() const;
    const QImage& frameAt(qint64 elapsedMs) const;
};

using Picture = std::shared_ptr<const PictureFrames>;

// Loads a picture from a full content path (DataRoot & "Data\..."). nullptr when the file is
// missing or cannot be decoded (one line in the content log).
Picture LoadPicture(const QString& contentPath);
// Loads from a file-system path (no content-root check): design art, the recording folder.
Picture LoadPictureFile(const QString& fileSystemPath);
// Wraps images drawn by the program (design pictures).
Picture MakePicture(std::vector<QImage> frames, int delayMs, const QString& source);

} // namespace course
