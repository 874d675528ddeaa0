#pragma once
// The intro film on Qt Multimedia: picture in a video widget, sound on the default
// output. While the film loads it reports a duration ahead of its position, so that the
// screen's end check waits; a film that cannot play reports 0 and 0 so that it hands over.
#include "platform/MediaPlayerDevice.h"

#include <QMediaPlayer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QAudioOutput;
#include <QVideoWidget>

namespace course {

class QtMediaPlayerDevice : public QObject, public MediaPlayerDevice {
    Q_OBJECT
public:
    explicit QtMediaPlayerDevice(QObject* parent = nullptr);
    ~QtMediaPlayerDevice() override;

    void setFile(const QString& path) override;
    double duration() const override;
    double position() const override;
    void stop() override;
    QWidget* view() override;

    // A film that has not started within this time counts as unplayable.
    static constexpr int kLoadTimeoutMs = 5000;

private:
    enum class Phase { Empty, Loading, Playing, Ended, Failed };

    void fail(const QString& why);
    void onStatus(QMediaPlayer::MediaStatus status);

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audio = nullptr;
    QPointer<QVideoWidget> m_video;
    QTimer m_loadTimer;
    Phase m_phase = Phase::Empty;
    QString m_file;
};

} // namespace course
