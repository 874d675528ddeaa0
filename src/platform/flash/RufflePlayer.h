// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// FlashPlayer on Ruffle: one web view, one page, one Ruffle instance at a time.
#include "platform/FlashPlayer.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWebEngineView;
class QWidget;

namespace course::flash {

class PlayerPage;

class RufflePlayer : public QObject, public FlashPlayer {
public:
    explicit RufflePlayer(QWidget* parent, bool muted = false);
    ~RufflePlayer() override;

    void setMovie(const QString& path) override;
    void setLoop(bool loop) override;
    void setCurtain(const QColor& color) override;
    QWidget* view() override;

private:
    void queueStart();
    void start();
    void runScript(const QString& script);

    QPointer<QWebEngineView> view_;
    QPointer<PlayerPage> page_;
    bool pageReady_ = false;
    bool startQueued_ = false;
    bool moviePending_ = false; // setMovie seen, not yet handed to the page
    bool playing_ = false;
    bool loop_ = true;          // the Flash control's default
    QString path_;
    QString movieUrl_;          // what the scheme serves for the movie on show
};

} // namespace course::flash
