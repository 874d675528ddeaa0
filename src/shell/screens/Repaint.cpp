// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens/Repaint.h"

#include <vector>

namespace course {

namespace {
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

namespace {
struct FirstPictureHold {
    bool holding = false;
    std::vector<std::function<void()>> waiting;
};
FirstPictureHold& hold()
{
    static FirstPictureHold h;
    return h;
}
} // namespace

void HoldUntilFirstPicture() { hold().holding = true; }
bool FirstPictureHeld() { return hold().holding; }

void FirstPicturePainted()
{
    hold().holding = false;
    auto waiting = std::move(hold().waiting);
    hold().waiting.clear();
    for (auto& fn : waiting)
        fn();
}

void AfterFirstPicture(std::function<void()> fn)
{
    if (hold().holding)
        hold().waiting.push_back(std::move(fn));
    else
        fn();
}

} // namespace course
