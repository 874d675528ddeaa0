// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folder shell/content: the content tree: paths and their resolution, INI files, code page
// 1256, number texts, pictures, what screens need and the checker.
//
// Maps the course's content paths (DataRoot & "Data\SOUND\Hega\1.wav", written with
// backslashes) onto the file system: every component is matched without regard to letter
// case, and nothing outside the content root resolves. The recording file is the one
// path allowed outside.
#include "platform/TreeWalk.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace course {

class ContentResolver {
public:
    // dataRoot as start-up builds it: "<program folder>/" followed by "Arabic\".
    void setDataRoot(const QString& dataRoot);
    // A file-system path outside the content root that may still be used (the recording).
    void setAllowedOutside(const QString& fileSystemPath);

    // The existing file or folder for a full content path, or nullopt when it is missing,
    // escapes the root ("..\..\etc\passwd", a symbolic link leading out) or is not under
    // the root at all.
    std::optional<QString> resolve(const QString& contentPath) const;
    // Where a file for this content path would be (existing folders matched by case);
    // nullopt when the path escapes the root. Used to create files (tests, tools).
    std::optional<QString> resolveForWriting(const QString& contentPath) const;
    // Whether the path names something that exists only through a link out of the root
    // (the content checker reports these apart from missing files).
    bool leadsOutOfRoot(const QString& contentPath) const;

    // Folder listings are kept (a folder replaced by another is listed afresh; one whose
    // entries changed, when a listed entry is gone); call after changing the tree by hand
    // (tests, tools) to see new names under another case.
    void clearCache();

    QString rootFolder() const; // the file-system folder DataRoot names
    // Changes whenever earlier answers may no longer hold (new root, cache cleared).
    quint64 generation() const { return generation_; }

private:
    quint64 generation_ = 0;
    // One folder's entries, case-folded name -> actual names (several when they differ only
    // in case), as the folder with that identity held them. They only map names: every
    // step is taken on the tree itself (TreeWalk), so a listing never lets a link through.
    struct Listing {
        TreeWalk::Identity identity;
        QHash<QString, QStringList> names;
    };
    // Where a walk along a content path ended.
    struct Walked {
        TreeWalk::Step step = TreeWalk::Step::Missing;
        QString path;        // actual names as far as listed, then as written
        bool listed = false; // when not found: something of that name was listed
    };

    // The components after the root, or nullopt when the path is not under the root or has
    // a ".." component.
    std::optional<QStringList> relativeComponents(const QString& contentPath) const;
    bool isAllowedOutside(const QString& contentPath) const;
    Walked walk(const QStringList& components) const;
    Listing& listing(const QString& folder, const TreeWalk::Identity& identity, const TreeWalk& walk) const;

    QString root_;           // without trailing '/' (except for "/" itself)
    QString allowedOutside_;
    mutable QHash<QString, Listing> listings_; // by actual folder path
};

// The process-wide resolver (its root follows DataRoot).
ContentResolver& contentResolver();

// Convenience: resolve(path) or "" when missing. Every file a screen asks for passes here.
QString ResolveContentPath(const QString& contentPath);

// Sees every content path passed to ResolveContentPath (tests compare them with what the
// screens declare); an empty function stops watching.
void WatchContentRequests(std::function<void(const QString& contentPath)> watcher);

} // namespace course
