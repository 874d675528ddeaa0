// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The songs' Flash player as seen from the course: a plain native area on the stage, with
// the player program (arabic-course-songs) playing inside it. The program starts when the
// area is first shown and ends with this object, taking the web engine and all its
// processes with it; the course's own window never uses the web engine or OpenGL.
#include "platform/FlashPlayer.h"

#include <QPointer>
#include <QString>

class QProcess;
class QWidget;

namespace course {

class SongsProcessPlayer : public FlashPlayer {
public:
    // `program`: the player program's path; `muted`: play without sound.
    SongsProcessPlayer(QString program, bool muted);
    ~SongsProcessPlayer() override;

    void setMovie(const QString& path) override;
    void setLoop(bool loop) override;
    void setCurtain(const QColor& color) override;
    QWidget* view() override;

    // The player program beside the course's own, "" when it is not there.
    static QString findProgram();

private:
    void start();
    void send(const QByteArray& line);
    void sendSize();

    QString program_;
    bool muted_;
    QPointer<QWidget> area_;
    QColor curtain_ = Qt::white;
    QPointer<QProcess> process_;
    QByteArray pending_; // commands given before the program runs
};

} // namespace course
