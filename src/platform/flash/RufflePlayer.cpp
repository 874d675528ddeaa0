// SPDX-License-Identifier: GPL-3.0-or-later
#include "RufflePlayer.h"

#include "CourseScheme.h"
#include "FlashLogging.h"
#include "PlayerPage.h"
#include "SwfMovie.h"
#include "WebEngineHost.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTimer>
#include <QWebEngineView>

namespace course::flash {
namespace {

constexpr qint64 kMaxMovie = 256 << 20;

QString jsString(const QString& s)
{
    // A JSON string is a valid JavaScript string literal.
    const QByteArray doc = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(doc.mid(1, doc.size() - 2));
}

} // namespace

RufflePlayer::RufflePlayer(QWidget* parent, bool muted)
{
    WebEngineHost& host = webEngineHost();
    view_ = new QWebEngineView(parent);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    view_->setFocusPolicy(Qt::NoFocus);
    page_ = new PlayerPage(host.profile, view_);
    page_->setBackgroundColor(Qt::white); // the empty movie area
    page_->setAudioMuted(muted);
    view_->setPage(page_);
    QObject::connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok)
            qCWarning(lcFlash) << "the player's page did not load";
        pageReady_ = true;
        if (moviePending_)
            queueStart();
    });
    page_->load(QUrl(kPageUrl));
}

RufflePlayer::~RufflePlayer()
{
    if (!movieUrl_.isEmpty())
        webEngineHost().scheme->removeMovie(movieUrl_);
    delete view_.data(); // takes the page, its renderer and the sound with it
}

QWidget* RufflePlayer::view() { return view_.data(); }

void RufflePlayer::setCurtain(const QColor& color)
{
    if (!color.isValid() || !page_)
        return;
    // Behind the page (before it paints) and behind the movie until its first frame.
    page_->setBackgroundColor(color);
    view_->setPalette(QPalette(color));
    view_->setAutoFillBackground(true);
}

void RufflePlayer::setMovie(const QString& path)
{
    path_ = path;
    moviePending_ = true;
    queueStart();
}

void RufflePlayer::setLoop(bool loop)
{
    if (loop == loop_)
        return;
    loop_ = loop;
    // Before the start the switch is part of the start; afterwards it can only end the pass.
    if (!moviePending_ && playing_)
        runScript(loop ? "courseKeepLooping()" : "courseEndThisPass()");
}

// Starting on the next turn of the event loop lets a loop switch set right after the
// movie (as the songs screen does) take effect from the first frame.
void RufflePlayer::queueStart()
{
    if (startQueued_)
        return;
    startQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        startQueued_ = false;
        start();
    });
}

void RufflePlayer::start()
{
    if (!pageReady_ || !moviePending_ || !view_)
        return;
    moviePending_ = false;
    CourseScheme* scheme = webEngineHost().scheme;
    if (!movieUrl_.isEmpty())
        scheme->removeMovie(movieUrl_);
    movieUrl_.clear();
    playing_ = false;

    QByteArray bytes;
    const QFileInfo info(path_);
    if (!path_.isEmpty()) {
        QFile f(path_);
        if (info.isFile() && info.size() <= kMaxMovie && f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
        else
            qCWarning(lcFlash) << "no movie at" << path_;
    }
    const SwfMovie movie = readSwf(bytes);
    bool timedStop = false;
    if (!bytes.isEmpty() && !movie.valid && !movie.lzma) {
        qCWarning(lcFlash) << "not a Flash movie:" << path_;
        bytes.clear();
    } else if (!bytes.isEmpty() && !loop_) {
        const QByteArray once = playOnce(movie);
        if (once.isEmpty())
            timedStop = true; // cannot be stopped from inside: pause after one pass
        else
            bytes = once;
    }

    if (bytes.isEmpty()) {
        runScript("coursePlay('', false)");
        return;
    }
    movieUrl_ = scheme->addMovie(info.absolutePath(), info.fileName(), bytes);
    playing_ = true;
    runScript(QStringLiteral("coursePlay(%1, %2)").arg(jsString(movieUrl_), timedStop ? "true" : "false"));
}

void RufflePlayer::runScript(const QString& script)
{
    if (page_ && pageReady_)
        page_->runJavaScript(script);
}

} // namespace course::flash
