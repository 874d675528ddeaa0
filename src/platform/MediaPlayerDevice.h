#pragma once
// The intro film's player: set a file (opens and starts it), read its duration and
// position (seconds), stop. A file that is missing or cannot be played reports a
// duration that is not greater than its position (0 and 0).
#include <QString>

class QWidget;

namespace course {

class MediaPlayerDevice {
public:
    virtual ~MediaPlayerDevice() = default;
    virtual void setFile(const QString& path) = 0; // "" = nothing to play
    virtual double duration() const = 0;
    virtual double position() const = 0;
    virtual void stop() = 0;
    // The video surface placed on the stage, or nullptr where nothing is shown.
    virtual QWidget* view() { return nullptr; }
};

} // namespace course
