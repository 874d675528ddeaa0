// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The songs' Flash player: Ruffle (a Flash emulator in WebAssembly) inside a web view.
#include "platform/FlashPlayer.h"

#include <memory>

class QWidget;

namespace course {

// Call once in main() before the QApplication exists: registers the page's URL scheme,
// shares OpenGL contexts as the web engine needs, and turns off Chromium's sandbox when
// running as root (it refuses to start otherwise). Starts nothing: the web engine itself
// comes up only when the first player is made.
void prepareFlashBeforeApplication();

// A player whose view() is a web view; the first call brings up the web engine. A muted
// player plays the movies without their sound.
std::unique_ptr<FlashPlayer> makeRuffleFlashPlayer(QWidget* parent = nullptr, bool muted = false);

} // namespace course
