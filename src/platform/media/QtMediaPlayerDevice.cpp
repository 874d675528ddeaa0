// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/QtMediaPlayerDevice.h"

#include "platform/ContentFile.h"
#include "platform/Logging.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QUrl>
#include <QVideoFrame>
#include <QtEndian>
#include <QVideoSink>

namespace course {

QtMediaPlayerDevice::QtMediaPlayerDevice(bool withSound, QObject* parent)
    : QObject(parent), m_player(new QMediaPlayer(this)), m_sink(new QVideoSink(this))
{
    // Without an output device the film plays silently rather than waiting for one.
    if (withSound && !QMediaDevices::defaultAudioOutput().isNull()) {
        m_audio = new QAudioOutput(this);
        m_player->setAudioOutput(m_audio);
    }
    m_player->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &QtMediaPlayerDevice::onVideoFrame);

    m_loadTimer.setSingleShot(true);
    connect(&m_loadTimer, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("did not start in time")); });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &QtMediaPlayerDevice::onStatus);
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text) { fail(text); });
    // Once the length is known the real figures count; once the picture moves the film
    // has started, even if its length is never reported.
    connect(m_player, &QMediaPlayer::durationChanged, this, [this](qint64 ms) {
        if (m_phase == Phase::Loading && ms > 0) {
            m_loadTimer.stop();
            m_phase = Phase::Playing;
        }
    });
    connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 ms) {
        if (m_phase == Phase::Loading && ms > 0)
            m_loadTimer.stop();
    });
}

QtMediaPlayerDevice::~QtMediaPlayerDevice()
{
    m_player->stop();
}

void QtMediaPlayerDevice::setFile(const QString& path)
{
    m_loadTimer.stop();
    m_player->stop();
    m_file = path;
    if (path.isEmpty()) {
        m_phase = Phase::Empty;
        m_player->setSource(QUrl());
        return;
    }
    // Only a regular file inside the tree: the player would wait on a named pipe for good.
    if (const ContentFile film(path); !film.isOpen()) {
        m_player->setSource(QUrl());
        fail(film.error());
        return;
    }
    m_phase = Phase::Loading;
    m_loadTimer.start(kLoadTimeoutMs);
    m_player->setSource(QUrl::fromLocalFile(path));
    if (m_phase == Phase::Loading)
        m_player->play();
}

double QtMediaPlayerDevice::duration() const
{
    switch (m_phase) {
    case Phase::Empty:
    case Phase::Failed: return 0.0;
    case Phase::Loading: return position() + 1.0; // not known yet: keep the check waiting
    case Phase::Playing:
    case Phase::Ended: break;
    }
    return qMax<qint64>(m_player->duration(), 0) / 1000.0;
}

double QtMediaPlayerDevice::position() const
{
    switch (m_phase) {
    case Phase::Empty:
    case Phase::Failed: return 0.0;
    case Phase::Ended: return duration(); // the last frame may report a little short
    case Phase::Loading:
    case Phase::Playing: break;
    }
    return qMax<qint64>(m_player->position(), 0) / 1000.0;
}

void QtMediaPlayerDevice::stop()
{
    m_loadTimer.stop();
    m_player->stop();
}

QImage OpaqueFilmPicture(QImage image)
{
    if (image.isNull() || !image.hasAlphaChannel())
        return image;
    // The colours are there; only the fourth byte is set opaque, in place. Converting
    // would multiply them by an alpha of 0 first.
    auto setAlpha = [&image](quint32 mask, QImage::Format opaque) {
        for (int y = 0; y < image.height(); ++y) {
            auto* px = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                px[x] |= mask;
        }
        image.reinterpretAsFormat(opaque);
    };
    switch (image.format()) {
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: setAlpha(0xff000000u, QImage::Format_RGB32); break;
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
        setAlpha(qToLittleEndian<quint32>(0xff000000u), QImage::Format_RGBX8888);
        break;
    default: image = image.convertToFormat(QImage::Format_RGB32); break;
    }
    return image;
}

void QtMediaPlayerDevice::onVideoFrame(const QVideoFrame& frame)
{
    // Converted here, once per frame, on the CPU: painting then costs no more than any
    // other picture of the stage. Films are opaque whatever alpha their frames claim: an
    // 8-bit palette film from Windows has 0 in each palette entry's fourth byte, and
    // GStreamer hands that on as alpha.
    QImage image = frame.isValid() ? OpaqueFilmPicture(frame.toImage()) : QImage();
    if (image.isNull() && m_frame.isNull())
        return;
    m_frame = std::move(image);
    if (onFrame)
        onFrame();
}

void QtMediaPlayerDevice::fail(const QString& why)
{
    if (m_phase == Phase::Failed)
        return;
    qCWarning(lcSound) << "cannot play the film" << m_file << ":" << why;
    m_loadTimer.stop();
    m_phase = Phase::Failed;
    m_player->stop();
}

void QtMediaPlayerDevice::onStatus(QMediaPlayer::MediaStatus status)
{
    if (m_phase == Phase::Empty || m_phase == Phase::Failed)
        return;
    switch (status) {
    case QMediaPlayer::EndOfMedia:
        m_loadTimer.stop();
        m_phase = Phase::Ended;
        break;
    case QMediaPlayer::InvalidMedia:
        fail(QStringLiteral("not a playable film"));
        break;
    default: break;
    }
}

} // namespace course
