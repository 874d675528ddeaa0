// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The intro film on Qt Multimedia: frames from a video sink, sound on the default
// output. While the film loads it reports a duration ahead of its position, so that the
// screen's end check waits; a film that cannot play reports 0 and 0 so that it hands over.
#include "platform/MediaPlayerDevice.h"

#include <QMediaPlayer>
#include <QObject>
#include <QTimer>

class QAudioOutput;
class QVideoFrame;
class QVideoSink;

namespace course {

class QtMediaPlayerDevice : public QObject, public MediaPlayerDevice {
    Q_OBJECT
public:
    explicit QtMediaPlayerDevice(bool withSound = true, QObject* parent = nullptr);
    ~QtMediaPlayerDevice() override;

    void setFile(const QString& path) override;
    double duration() const override;
    double position() const override;
    void stop() override;
    QImage frame() const override { return m_frame; }

    // A film that has not started within this time counts as unplayable.
    static constexpr int kLoadTimeoutMs = 5000;

private:
    enum class Phase { Empty, Loading, Playing, Ended, Failed };

    void fail(const QString& why);
    void onStatus(QMediaPlayer::MediaStatus status);
    void onVideoFrame(const QVideoFrame& frame);

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
    QVideoSink* m_sink = nullptr;
    QImage m_frame;
    QTimer m_loadTimer;
    Phase m_phase = Phase::Empty;
    QString m_file;
};

// A film's picture with every pixel opaque, its colours as they were.
QImage OpaqueFilmPicture(QImage image);

} // namespace course
