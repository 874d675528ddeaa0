// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SongsProcessPlayer.h"

#include "platform/Logging.h"
#include "platform/WindowSystem.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWidget>

namespace course {

namespace {

// Time the player program gets to end before it is killed.
constexpr int kQuitGraceMs = 5000;

// The area on the stage: starts the program once it is shown (it then has a native window
// of its own to play inside) and passes its size on.
class SongsArea : public QWidget {
public:
    std::function<void()> onShown, onResized;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Show && onShown)
            onShown();
        else if (e->type() == QEvent::Resize && onResized)
            onResized();
        return QWidget::event(e);
    }
};

} // namespace

SongsProcessPlayer::SongsProcessPlayer(QString program, bool muted) : program_(std::move(program)), muted_(muted) {}

SongsProcessPlayer::~SongsProcessPlayer()
{
    QProcess* p = process_.data();
    if (p && p->state() != QProcess::NotRunning) {
        // It ends at once when told (or when its input closes); the course goes on
        // meanwhile. The area stays, hidden, until then, so the program's window is never
        // destroyed under it; a program that lingers is killed.
        p->write("quit\n");
        p->closeWriteChannel();
        p->setParent(QCoreApplication::instance());
        if (area_) {
            area_->hide();
            QObject::connect(p, &QProcess::finished, area_.data(), &QObject::deleteLater);
        }
        QObject::connect(p, &QProcess::finished, p, &QObject::deleteLater);
        QTimer::singleShot(kQuitGraceMs, p, [p] { p->kill(); });
        return;
    }
    delete p;
    delete area_.data();
}

QString SongsProcessPlayer::findProgram()
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/arabic-course-songs");
    return QFileInfo(path).isExecutable() ? path : QString();
}

QWidget* SongsProcessPlayer::view()
{
    if (!area_) {
        auto* area = new SongsArea;
        area->setAttribute(Qt::WA_NativeWindow);
        area->setAttribute(Qt::WA_DontCreateNativeAncestors);
        area->setAutoFillBackground(true);
        area->setPalette(QPalette(curtain_)); // the empty movie area until the song shows
        area->onShown = [this] { start(); };
        area->onResized = [this] { sendSize(); };
        area_ = area;
    }
    return area_.data();
}

void SongsProcessPlayer::setMovie(const QString& path)
{
    QString clean = path;
    clean.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    send("movie " + clean.toUtf8() + '\n');
}

void SongsProcessPlayer::setLoop(bool loop) { send(loop ? "loop 1\n" : "loop 0\n"); }

void SongsProcessPlayer::setCurtain(const QColor& color)
{
    if (!color.isValid())
        return;
    curtain_ = color;
    if (area_)
        area_->setPalette(QPalette(curtain_));
    send("curtain " + color.name().toLatin1() + '\n');
}

void SongsProcessPlayer::send(const QByteArray& line)
{
    if (process_ && process_->state() != QProcess::NotRunning)
        process_->write(line);
    else if (!process_)
        pending_ += line;
}

void SongsProcessPlayer::sendSize()
{
    if (area_)
        send(QByteArray("size ") + QByteArray::number(area_->width()) + ' ' + QByteArray::number(area_->height()) + '\n');
}

void SongsProcessPlayer::start()
{
    if (process_ || !area_)
        return;
    if (program_.isEmpty()) {
        qCWarning(lcSongs) << "the songs' player program is missing: songs show an empty movie area";
        return;
    }
    if (!CanEmbedForeignWindows()) {
        // Its window would open on its own somewhere on the desktop: better an empty area.
        qCWarning(lcSongs) << "songs need an X display (X11 or XWayland); on"
                           << QGuiApplication::platformName() << "the movie area stays empty";
        return;
    }
    auto* p = new QProcess;
    process_ = p;
    QStringList args{QStringLiteral("--parent"), QString::number(area_->winId()), QStringLiteral("--size"),
                     QStringLiteral("%1x%2").arg(area_->width()).arg(area_->height())};
    if (muted_)
        args << QStringLiteral("--mute");
    p->setProgram(program_);
    p->setArguments(args);
    // Its window goes inside ours: on the same display, whatever else the session offers.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    p->setProcessEnvironment(env);
    // The web engine talks a lot on its error output; show it only to whoever asked.
    if (lcSongs().isDebugEnabled())
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        p->setStandardErrorFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::errorOccurred, p, [p](QProcess::ProcessError e) {
        qCWarning(lcSongs) << "songs' player program:" << e << p->errorString();
    });
    p->start();
    p->write(pending_);
    pending_.clear();
}

} // namespace course
