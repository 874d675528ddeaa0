// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frames/ContentWatch.h"

#include "platform/Logging.h"
#include "platform/Platform.h"
#include "platform/SoundDevice.h"
#include "shell/content/ContentPaths.h"
#include "shell/frames/StartUp.h"
#include "shell/screens/EventScope.h"
#include "shell/screens/Navigator.h"

#include <QDir>
#include <QFileInfo>

namespace course {

ContentWatch::ContentWatch(Scheduler& scheduler, QStringList folders)
    : scheduler_(scheduler), folders_(std::move(folders))
{
}

ContentWatch::~ContentWatch() { scheduler_.cancel(timer_); }

void ContentWatch::start(const QString& folder)
{
    treePath_ = folder.isEmpty() ? QString() : TreeEntry(folder);
    scheduler_.cancel(timer_);
    timer_ = scheduler_.startRepeating(kCheckEveryMs, [this] { check(); });
}

QString ContentWatch::findTree() const
{
    for (const QString& folder : folders_)
        if (QString tree = TreeEntry(folder); !tree.isEmpty())
            return tree;
    return {};
}

void ContentWatch::check()
{
    if (!missing()) {
        // A fresh look each time: a QFileInfo would answer from what it saw before. The
        // folder is listed only when the tree is not where it was (renamed in case).
        const QString folder = QFileInfo(treePath_).path();
        if (QFileInfo(treePath_).isDir() || !(treePath_ = TreeEntry(folder)).isEmpty())
            return;
        qCWarning(lcContent) << "the course's files went away from" << folder;
        if (onGone)
            onGone();
        return;
    }
    treePath_ = findTree();
    if (treePath_.isEmpty()) {
        // A handler that was waiting when the files went may have opened a screen since.
        if (Navigator::instance().displayed() && onGone)
            onGone();
        return;
    }
    const QString folder = QFileInfo(treePath_).path();
    qCInfo(lcContent) << "the course's files are back in" << folder;
    if (onBack)
        onBack(folder);
}

void LeaveForMissingContent()
{
    EventScope scope;
    if (SoundDevice* snd = platform().sound)
        for (SoundDevice::Slot slot : SoundDevice::kSlots)
            snd->stop(slot);
    // Unloading also ends what the screens play (the film, the songs' program, timers);
    // a handler still waiting inside one of them finds its widgets parked, not gone.
    for (Screen* s : Navigator::instance().instances())
        UnloadScreen(*s);
}

void ReturnFromMissingContent(const QString& folder)
{
    LeaveForMissingContent();
    EventScope scope;
    // What came back may not be what went: nothing seen before is trusted.
    contentResolver().clearCache();
    frm_start::programFolder() = folder;
    frm_start::firstScreen() = QStringLiteral("Frm_Main");
    if (Screen* start = Navigator::instance().screen(QString::fromLatin1(frm_start::kName)))
        ShowScreen(*start);
}

} // namespace course
