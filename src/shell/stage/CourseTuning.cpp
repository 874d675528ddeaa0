// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/CourseTuning.h"

#include "platform/FreedMemory.h"

#include <QTimer>

namespace course {

void CourseTuning::afterFirstPicture(std::function<void()> fn)
{
    if (holding_)
        waiting_.push_back(std::move(fn));
    else
        fn();
}

void CourseTuning::firstPicturePainted()
{
    holding_ = false;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& fn : waiting)
        fn();
}

void CourseTuning::screenShown(const Screen&)
{
    // What the last screen used and this one does not is free once the new one has
    // painted: a screen that needed much (the songs, a large skin) leaves nothing behind.
    static QTimer* settle = [] {
        auto* t = new QTimer;
        t->setSingleShot(true);
        t->setInterval(kSettleMs);
        QObject::connect(t, &QTimer::timeout, [] { ReturnFreedMemory(); });
        return t;
    }();
    settle->start();
}

} // namespace course
