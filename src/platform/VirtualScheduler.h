// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A simulated clock: timers and sound ends happen when the clock is advanced, so minutes
// of screen time run in milliseconds and every timing rule can be checked exactly.
#include "platform/Scheduler.h"

#include <map>
#include <utility>

namespace course {

class VirtualScheduler : public Scheduler {
public:
    qint64 nowMs() const override { return now_; }
    double secondsSinceMidnight() const override;
    bool setTimeOfDay(double seconds) override;
    TimerId startRepeating(int intervalMs, std::function<void()> fn) override;
    TimerId startOnce(int delayMs, std::function<void()> fn) override;
    void cancel(TimerId id) override;
    // Advances the clock from one due timer to the next until done() holds; returns
    // early when nothing is due (nothing could ever make done() true).
    void waitUntil(const std::function<bool()>& done) override;
    void pumpPending() override;
    void wake() override {}

    // Runs every timer due within the next ms milliseconds, in time order.
    void advance(qint64 ms);
    // Runs timers until the clock reaches t (absolute).
    void advanceTo(qint64 t);
    // Time of the next due timer, or -1.
    qint64 nextDue() const;
    // Time of day at clock 0 (seconds since midnight).
    void setStartOfDay(double seconds) { dayStart_ = seconds; }
    // Whether waitUntil gave up because nothing was due (a script would have hung).
    int stalls() const { return stalls_; }

private:
    struct Entry {
        qint64 due;
        int interval; // 0: once
        std::function<void()> fn;
    };
    bool runNext(qint64 limit);

    qint64 now_ = 0;
    double dayStart_ = 9 * 3600.0;
    TimerId nextId_ = 1;
    quint64 seq_ = 0;
    std::map<TimerId, Entry> timers_;
    int stalls_ = 0;
};

} // namespace course
