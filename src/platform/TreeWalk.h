// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Steps through a folder tree from a descriptor of its root, one name at a time, each
// opened without following links: whatever is renamed or replaced between one look and the
// next, what a walk reaches lies inside the tree. A link is followed only where its target
// stays inside (an absolute target under the root, a relative one that never climbs above
// it). Elsewhere than on POSIX systems the same steps are taken on paths.
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace course {

class TreeWalk {
public:
    enum class Step {
        Found,
        Missing,    // not there, or not what was asked for (a file where a folder is needed)
        OutOfTree,  // there only through a link leading out of the tree
        NotRegular, // a named pipe, socket, device or folder where a file is asked for
    };
    // Where the walk stands: a folder replaced by another has another device or inode; one
    // whose entries changed has another modification time.
    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 modifiedNs = 0;
        bool sameFolder(const Identity& other) const { return device == other.device && inode == other.inode; }
    };

    // Starts at rootFolder, which may itself be reached through a link.
    explicit TreeWalk(const QString& rootFolder);
    ~TreeWalk();
    TreeWalk(const TreeWalk&) = delete;
    TreeWalk& operator=(const TreeWalk&) = delete;

    bool isOpen() const; // the root is a folder

    // Into the named folder of the current one (the exact name).
    Step enter(const QString& name);
    // Whether the named entry of the current folder is there (file or folder).
    Step look(const QString& name);
    // Opens the file at these names below the current folder for reading, without waiting
    // on a named pipe: *descriptor is the caller's to check (fstat) and close.
    Step openFile(const QStringList& names, int* descriptor);

    // The current folder's entries and identity.
    QStringList names() const;
    Identity identity() const;

private:
    enum class Mode { Folder, Look, File };
    Step step(const QString& name, Mode mode, int* descriptor);
    Step into(const QString& name, Mode mode, int* descriptor); // a name other than "." and ".."
    bool up();                                                  // false at the root
    // The names in turn: folders, then the last as mode asks.
    Step walkTo(const QStringList& names, Mode mode, int* descriptor);
    Step follow(const QString& target, Mode mode, int* descriptor);
    Step stay(Mode mode) const;
    // For an absolute link target below the root: back at the root, *relative the rest.
    bool backToRoot(QString* relative, const QString& absolute);
    void returnToRoot();

    QString root_;
    int links_ = 0; // followed so far: a loop ends the walk
#ifdef Q_OS_UNIX
    std::vector<int> folders_; // root first; each opened from the one before
#else
    QStringList folders_; // paths, root first
#endif
};

} // namespace course
