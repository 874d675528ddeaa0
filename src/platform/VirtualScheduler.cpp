// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/VirtualScheduler.h"

#include <QCoreApplication>
#include <cmath>

namespace course {

double VirtualScheduler::secondsSinceMidnight() const
{
    return std::fmod(dayStart_ + now_ / 1000.0, 86400.0);
}

bool VirtualScheduler::setTimeOfDay(double seconds)
{
    dayStart_ = seconds - now_ / 1000.0;
    return true;
}

TimerId VirtualScheduler::startRepeating(int intervalMs, std::function<void()> fn)
{
    const TimerId id = nextId_++;
    const int interval = std::max(1, intervalMs);
    timers_[id] = Entry{now_ + interval, interval, std::move(fn)};
    return id;
}

TimerId VirtualScheduler::startOnce(int delayMs, std::function<void()> fn)
{
    const TimerId id = nextId_++;
    timers_[id] = Entry{now_ + std::max(0, delayMs), 0, std::move(fn)};
    return id;
}

void VirtualScheduler::cancel(TimerId id) { timers_.erase(id); }

qint64 VirtualScheduler::nextDue() const
{
    qint64 best = -1;
    for (const auto& [id, e] : timers_)
        if (best < 0 || e.due < best)
            best = e.due;
    return best;
}

bool VirtualScheduler::runNext(qint64 limit)
{
    // Earliest due first; among equals, the one started first (lowest id).
    auto pick = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->second.due <= limit && (pick == timers_.end() || it->second.due < pick->second.due))
            pick = it;
    if (pick == timers_.end())
        return false;
    const TimerId id = pick->first;
    Entry& e = pick->second;
    if (e.due > now_)
        now_ = e.due;
    std::function<void()> fn = e.fn; // the callback may cancel or restart itself
    if (e.interval > 0)
        e.due += e.interval;
    else
        timers_.erase(pick);
    (void)id;
    fn();
    return true;
}

void VirtualScheduler::advanceTo(qint64 t)
{
    while (runNext(t)) {
    }
    if (t > now_)
        now_ = t;
}

void VirtualScheduler::advance(qint64 ms) { advanceTo(now_ + ms); }

void VirtualScheduler::waitUntil(const std::function<bool()>& done)
{
    pumpPending();
    // Repeating timers (a blinking picture) never run out: give up after an hour of
    // simulated time rather than spin for ever on a wait nothing will end.
    const qint64 limit = now_ + 3600 * 1000;
    while (!done()) {
        const qint64 due = nextDue();
        if (due < 0 || due > limit) {
            ++stalls_;
            return;
        }
        runNext(due);
    }
}

void VirtualScheduler::pumpPending()
{
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents();
}

} // namespace course
