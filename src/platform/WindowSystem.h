// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which window system the course opens its window on. On a Wayland desktop the course runs
// on XWayland whenever an X display is reachable: only there can the songs' player window
// sit inside the course's window. Without X it runs on Wayland itself, when Qt's Wayland
// support is installed; with neither, it says so in one line instead of Qt's abort.

class QPixmap;
class QSize;
class QWidget;

namespace course {

// Before the application object: sets the window systems Qt tries, in order, unless the
// user chose one (QT_QPA_PLATFORM).
void ChooseWindowSystem();

// Holds Qt's messages while the window system opens. When none can be opened, prints one
// line saying what the course needs and ends the process with kNoWindowSystemExit;
// otherwise the held messages go out as usual when this goes.
class OpeningWindowSystem {
public:
    OpeningWindowSystem();
    ~OpeningWindowSystem();
    OpeningWindowSystem(const OpeningWindowSystem&) = delete;
    OpeningWindowSystem& operator=(const OpeningWindowSystem&) = delete;
};

constexpr int kNoWindowSystemExit = 1;

// Whether a window of another program can be placed inside ours on the window system in
// use (X11, XWayland); on Wayland itself it cannot.
bool CanEmbedForeignWindows();

// What the window shows the child now, windows of other programs inside it (the songs)
// included: the window system's picture of its area where one can be had (X11), else the
// window's own rendering.
QPixmap WindowShot(QWidget& window);

// How many times the `design` size fits, at most, on the largest of this computer's screens
// in device pixels (a full screen): 1.28 for 800 x 600 on a 1024 x 768 screen. 0 when no
// screen is known.
double LargestEnlargementOnScreens(QSize design);

} // namespace course
