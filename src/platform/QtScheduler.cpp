// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtScheduler.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTime>
#include <QTimer>

namespace course {

QtScheduler::QtScheduler() { clock_.start(); }

QtScheduler::~QtScheduler()
{
    // Timers still running are deleted here, before context_, their parent, is destroyed.
    for (auto& [id, t] : timers_)
        delete t;
}

double QtScheduler::secondsSinceMidnight() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

TimerId QtScheduler::start(int ms, bool once, std::function<void()> fn)
{
    // Ids start at 1 and are never reused, so cancelling a stale id finds nothing.
    const TimerId id = nextId_++;
    auto* t = new QTimer(&context_);
    t->setSingleShot(once);
    t->setTimerType(Qt::PreciseTimer);
    // A negative delay is clamped to 0, so the timer fires on the next pass of the event loop.
    t->setInterval(std::max(0, ms));
    QObject::connect(t, &QTimer::timeout, &context_, [this, id, once, fn = std::move(fn)] {
        // A single-shot timer removes itself before fn runs, so fn may start timers or cancel its
        // own id without harm.
        if (once)
            cancel(id);
        fn();
    });
    timers_[id] = t;
    t->start();
    return id;
}

TimerId QtScheduler::startRepeating(int intervalMs, std::function<void()> fn)
{
    // A zero interval becomes 1 ms, so a repeating timer cannot fire on every pass of the loop.
    return start(std::max(1, intervalMs), false, std::move(fn));
}

TimerId QtScheduler::startOnce(int delayMs, std::function<void()> fn) { return start(delayMs, true, std::move(fn)); }

void QtScheduler::cancel(TimerId id)
{
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    it->second->stop();
    // The timer may be the one whose handler is running: delete it later.
    it->second->deleteLater();
    // Erasing the id makes a second cancel do nothing.
    timers_.erase(it);
}

void QtScheduler::waitUntil(const std::function<bool()>& done)
{
    // WaitForMoreEvents sleeps until something happens: no spinning while narration plays.
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtScheduler::pumpPending() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtScheduler::wake()
{
    // Without an event dispatcher there is nothing to wake, and the call does nothing.
    if (auto* d = QAbstractEventDispatcher::instance())
        d->wakeUp();
}

} // namespace course
