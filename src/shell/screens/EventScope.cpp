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
} // namespace

EventScope::EventScope() { ++g_depth; }

EventScope::~EventScope()
{
    RequestRepaint();
    if (--g_depth == 0)
        flush();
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
    // Destroying may retire more (a widget set owning devices); loop until empty.
    while (!parked().empty()) {
        auto batch = std::move(parked());
        parked().clear();
        batch.clear();
    }
}

} // namespace course
