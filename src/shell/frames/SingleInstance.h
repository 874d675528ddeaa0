// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a second copy of the course from running for the same user. The lock is a file
// in the user's private folder held with an advisory lock: the system lets go of it when
// the process ends, however it ends, so a lock file left by a crash, or one that is
// empty, garbage or in the way, never keeps the course from starting.
#include <QString>

namespace course {

class SingleInstance {
public:
    // lockPath "" = the default place in the user's private folder.
    explicit SingleInstance(const QString& lockPath = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False only when another live copy holds the lock. A lock that cannot be taken for
    // any other reason (no writable folder) lets the course start anyway.
    bool acquire();
    // Removes the lock file and lets go of the lock (every exit path calls this).
    void release();
    static QString defaultLockPath();
    // Releases the lock this process holds, if any (the process is about to end).
    static void releaseHeld();

private:
    QString path_;
    int fd_ = -1;
};

} // namespace course
