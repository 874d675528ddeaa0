// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include "platform/QtScheduler.h"

namespace course {

Scheduler& ProcessScheduler()
{
    // Never destroyed: timers may still be cancelled on it while the process ends.
    static QtScheduler* const clock = new QtScheduler;
    return *clock;
}

Platform& platform()
{
    static Platform p;
    return p;
}

qint64 NowMs() { return platform().scheduler->nowMs(); }

} // namespace course
