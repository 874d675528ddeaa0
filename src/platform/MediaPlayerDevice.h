// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The intro film's player: set a file (opens and starts it), read its duration and
// position (seconds), stop. A file that is missing or cannot be played reports a
// duration that is not greater than its position (0 and 0). The picture is handed out as
// frames that the stage paints itself, so the film shows wherever the window shows, with
// or without a GPU.
#include <QImage>
#include <QString>

#include <functional>

namespace course {

class MediaPlayerDevice {
public:
    virtual ~MediaPlayerDevice() = default;
    virtual void setFile(const QString& path) = 0; // "" = nothing to play
    virtual double duration() const = 0;
    virtual double position() const = 0;
    virtual void stop() = 0;
    // The picture to show now; null before the first frame and where nothing is shown.
    virtual QImage frame() const { return {}; }
    // Called after each new frame, so that whoever paints the picture repaints.
    std::function<void()> onFrame;
};

} // namespace course
