// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches for the course's files going away (a CD ejected, a stick pulled, a share gone)
// and coming back. While they are missing no screen is loaded and the stage shows its own
// notice; when they return, the course opens a freshly loaded main menu.
#include "platform/Scheduler.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace course {

class ContentWatch {
public:
    // A look every two seconds: a stat of one folder, nothing a child's computer feels.
    static constexpr int kCheckEveryMs = 2000;

    // `folders`: where the content tree is looked for, in order (the first holding one wins).
    ContentWatch(Scheduler& scheduler, QStringList folders);
    ~ContentWatch();
    ContentWatch(const ContentWatch&) = delete;
    ContentWatch& operator=(const ContentWatch&) = delete;

    // Starts watching from `folder` (the folder found at start), or from "missing" when "".
    void start(const QString& folder);
    bool missing() const { return treePath_.isEmpty(); }
    const QStringList& lookedIn() const { return folders_; }

    // The content went away / came back in `folder`.
    std::function<void()> onGone;
    std::function<void(const QString& folder)> onBack;

private:
    void check();
    // The content tree in the first of folders_ that holds one, or "".
    QString findTree() const;

    Scheduler& scheduler_;
    QStringList folders_;
    QString treePath_; // the "Arabic" folder, as spelled on disk; "" while missing
    TimerId timer_ = 0;
};

// What the course does when its files go: silence every sound and unload every screen.
void LeaveForMissingContent();
// ... and when they return in `folder`: the content root set anew and the main menu opened.
void ReturnFromMissingContent(const QString& folder);

} // namespace course
