// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens/EventScope.h"

#include "shell/screens/Repaint.h"

#include <vector>

namespace course {

namespace {
int g_depth = 0;
std::vector<std::shared_ptr<void>>& parked()
{
    static std::vector<std::shared_ptr<void>> objects;
    return objects;
}
std::vector<std::function<void()>>& deferred()
{
    static std::vector<std::function<void()>> actions;
    return actions;
}
} // namespace

EventScope::EventScope() { ++g_depth; }

EventScope::~EventScope()
{
    // Deferred actions run while this scope still counts, so the handlers they call do
    // not end the outermost scope a second time.
    while (g_depth == 1 && !deferred().empty()) {
        auto batch = std::move(deferred());
        deferred().clear();
        for (auto& fn : batch)
            fn();
    }
    RequestRepaint();
    if (--g_depth == 0)
        flush();
}

void EventScope::afterHandlers(std::function<void()> fn)
{
    if (g_depth == 0) {
        EventScope scope;
        fn();
        return;
    }
    deferred().push_back(std::move(fn));
}

void EventScope::retire(std::shared_ptr<void> obj)
{
    parked().push_back(std::move(obj));
    if (g_depth == 0)
        flush();
}

int EventScope::depth() { return g_depth; }

void EventScope::flush()
{
    deferred().clear(); // only left over when a run is torn down (tests, program end)
    // Destroying may retire more (a widget set owning devices); loop until empty.
    while (!parked().empty()) {
        auto batch = std::move(parked());
        parked().clear();
        batch.clear();
    }
}

} // namespace course
