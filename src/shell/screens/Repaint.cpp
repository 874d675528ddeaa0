// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens/Repaint.h"

namespace course {

namespace {
// A function-local static, so a request made before any handler is installed finds it empty and
// does nothing.
std::function<void()>& handler()
{
    static std::function<void()> h;
    return h;
}
} // namespace

void RequestRepaint()
{
    if (handler())
        handler()();
}

void SetRepaintHandler(std::function<void()> h) { handler() = std::move(h); }

} // namespace course
