// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real clock: Qt timers, and waits that sleep in Qt's event loop until an event comes.
#include "platform/Scheduler.h"

#include <QElapsedTimer>
#include <QObject>
#include <map>

class QTimer;

namespace course {

class QtScheduler : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;
    qint64 nowMs() const override { return clock_.elapsed(); }
    double secondsSinceMidnight() const override;
    TimerId startRepeating(int intervalMs, std::function<void()> fn) override;
    TimerId startOnce(int delayMs, std::function<void()> fn) override;
    void cancel(TimerId id) override;
    void waitUntil(const std::function<bool()>& done) override;
    void pumpPending() override;
    void wake() override;

private:
    TimerId start(int ms, bool once, std::function<void()> fn);
    QElapsedTimer clock_;
    TimerId nextId_ = 1;
    std::map<TimerId, QTimer*> timers_;
    QObject context_;
};

} // namespace course
