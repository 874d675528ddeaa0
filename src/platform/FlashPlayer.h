// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The songs' Flash player: two write-only properties. Setting the movie loads it and
// starts it from the beginning, replacing the one that plays; the loop switch set to
// false makes it play once and stop on its last frame.
#include <QColor>
#include <QString>

class QWidget;

namespace course {

class FlashPlayer {
public:
    virtual ~FlashPlayer() = default;
    virtual void setMovie(const QString& path) = 0; // file-system path, "" = empty area
    virtual void setLoop(bool loop) = 0;
    // What the movie area shows until a movie's first frame (the stage's curtain).
    virtual void setCurtain(const QColor&) {}
    virtual QWidget* view() { return nullptr; }
};

} // namespace course
