// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen code changes widget models; whoever draws them (the stage) is told here.
#include <functional>

namespace course {

void RequestRepaint();
void SetRepaintHandler(std::function<void()> handler);

} // namespace course
