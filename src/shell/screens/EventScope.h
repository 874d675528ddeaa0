// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every event delivered to screen code runs inside an EventScope. Widgets of a screen that
// is unloaded while its own handler is still running (a tick that leaves the screen, a
// handler resumed after a sound wait) are parked here and destroyed only when the
// outermost handler has returned, so no handler ever runs on a destroyed widget.
#include <functional>
#include <memory>

namespace course {

class EventScope {
public:
    EventScope();
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

    // Runs fn once the outermost handler has returned, before control goes back to the
    // event loop (so before anything is painted); at once when no handler is running.
    static void afterHandlers(std::function<void()> fn);
    // Keeps obj alive until no handler is running.
    static void retire(std::shared_ptr<void> obj);
    static int depth();
    // Destroys everything parked (tests, program end).
    static void flush();
};

} // namespace course
