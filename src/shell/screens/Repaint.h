// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen code changes widget models; whoever draws them (the stage) is told here.
#include <functional>

namespace course {

void RequestRepaint();
void SetRepaintHandler(std::function<void()> handler);

// Work the program's first picture need not wait for (Screen::afterFirstPicture) is held
// from HoldUntilFirstPicture until FirstPicturePainted; without a hold it runs at once.
void HoldUntilFirstPicture();
void FirstPicturePainted();
bool FirstPictureHeld();
// Runs fn now, or once the first picture has been painted while it is held.
void AfterFirstPicture(std::function<void()> fn);

} // namespace course
