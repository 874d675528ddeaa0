// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A content file opened for reading. Only ever a regular file: a named pipe would stall
// the open, or the first read, for good. Below the content root only through the tree's
// own descriptors (TreeWalk), so that the file read is the one inside the tree whatever was
// renamed or linked since its path was resolved. Libraries that would open by path get the
// descriptor (libsndfile) or a QFile on it (Qt's readers).
#include <QString>
#include <QtGlobal>

class QFile;

namespace course {

class ContentFile {
public:
    ContentFile() = default;
    explicit ContentFile(const QString& path);
    ~ContentFile();
    ContentFile(ContentFile&& other) noexcept;
    ContentFile& operator=(ContentFile&& other) noexcept;
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    // Why it is not open: "file not found", "not a regular file (a named pipe)", ...
    const QString& error() const { return error_; }
    // Still this object's: it closes it.
    int descriptor() const { return descriptor_; }

    // As the opened file tells of itself.
    qint64 size() const { return size_; }
    qint64 modifiedNs() const { return modifiedNs_; }
    qint64 changedNs() const { return changedNs_; }
    quint64 inode() const { return inode_; }

    // Gives the descriptor to file, which reads from it and closes it; false when there is
    // none or file cannot take it.
    bool handTo(QFile& file);

private:
    void close();
    bool take(int descriptor); // keeps it only if it is a regular file

    int descriptor_ = -1;
    QString error_;
    qint64 size_ = -1;
    qint64 modifiedNs_ = 0;
    qint64 changedNs_ = 0;
    quint64 inode_ = 0;
};

// Opens file on the content file at path; false, with *why, when there is none.
bool OpenContentFile(QFile& file, const QString& path, QString* why = nullptr);

// The folder below which files are opened from its descriptor (the content root; "" for
// none). The process-wide content resolver keeps it current. A file elsewhere (the voice
// recording) is opened from its own folder's descriptor.
void SetContentFileRoot(const QString& rootFolder);

} // namespace course
