// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time, timers and the event pump behind every screen. Screens never use QTimer or
// QEventLoop directly: the real implementation runs on Qt's event loop, the virtual one
// (tests, `--clock virtual`) runs timers and sound ends on a simulated clock.
#include <QtGlobal>
#include <functional>

namespace course {

using TimerId = quint64;

class Scheduler {
public:
    virtual ~Scheduler() = default;

    // Milliseconds since an arbitrary start; monotonic.
    virtual qint64 nowMs() const = 0;
    // Local time of day in seconds since midnight, with its fraction.
    virtual double secondsSinceMidnight() const = 0;
    // Sets the time of day from now on (seconds since midnight). Only a simulated clock
    // can be set; the real one answers false.
    virtual bool setTimeOfDay(double /*seconds*/) { return false; }

    // Calls fn every intervalMs until cancelled (first call intervalMs from now).
    virtual TimerId startRepeating(int intervalMs, std::function<void()> fn) = 0;
    // Calls fn once, delayMs from now, unless cancelled first.
    virtual TimerId startOnce(int delayMs, std::function<void()> fn) = 0;
    // Cancelling an id that already fired or was cancelled does nothing.
    virtual void cancel(TimerId id) = 0;

    // Pumps pending events and sleeps (never spins) until done() is true. Handlers of any
    // screen may run inside. The virtual scheduler advances its clock to the next due
    // timer while waiting; if nothing is due it returns so a script cannot hang.
    virtual void waitUntil(const std::function<bool()>& done) = 0;
    // Runs whatever events are pending now, without waiting.
    virtual void pumpPending() = 0;
    // Wakes a waitUntil so it re-checks its condition (used by devices whose state
    // changes outside the event queue).
    virtual void wake() = 0;
};

} // namespace course
