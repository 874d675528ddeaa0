// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlashHarness.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QtEndian>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cmath>

namespace flashtest {

// Builds test movies, writes them to disk and drives a Ruffle-backed player shown in a real
// window. Harness owns that window and one player at a time. pump and waitFor run nested event
// loops, which lets asynchronous page calls such as status() deliver their replies. Grabbed images
// are then judged with tolerant pixel comparisons. ToneListener runs parec and keeps its raw PCM
// output so loudness can be judged by RMS.
swf::Song movingSong(QColor shapeColor, swf::MovingShape::Kind kind, double seconds, bool withSound)
{
    swf::Song s;
    s.width = kWidth;
    s.height = kHeight;
    s.frameRate = 12;
    // At least two frames: 6 s at 12 fps gives 72 frames, while 0.1 s gives 1, which is raised to
    // 2.
    s.frameCount = std::max(2, int(seconds * s.frameRate));
    s.background = QColor(255, 250, 220);
    // The shape travels along y 137, half of the 274-pixel height, from x 60 to x 340.
    s.shapes.push_back({kind, shapeColor, 70, {60, 137}, {340, 137}, 0, {}});
    if (withSound) {
        s.sampleRate = 11025;
        // One sample per 1/11025 s, so 6 s gives 66150 samples of a 440 Hz sine at 12000 of the
        // 32767 full scale.
        s.samples.resize(size_t(seconds * s.sampleRate));
        for (size_t i = 0; i < s.samples.size(); ++i)
            s.samples[i] = qint16(12000 * std::sin(2 * M_PI * 440 * double(i) / s.sampleRate));
    }
    return s;
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    // The path is returned whether or not the open and write succeeded.
    return path;
}

Harness::Harness()
{
    window_.resize(kWidth, kHeight);
    resetPlayer();
    window_.show();
}

// Releases the player while its parent window still exists.
Harness::~Harness() { player_.reset(); }

void Harness::resetPlayer()
{
    // The old player is destroyed before the new one is made, so the two never share the window.
    player_.reset();
    player_ = course::makeRuffleFlashPlayer(&window_);
    player_->view()->setGeometry(0, 0, kWidth, kHeight);
    player_->view()->show();
}

void Harness::pump(int ms)
{
    // A local event loop keeps timers, painting and web engine callbacks running until the
    // single-shot timer quits it after `ms`.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool Harness::waitFor(const std::function<bool()>& ready, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    // `ready` is checked before any pumping, so a condition that already holds returns at once;
    // the limit can be overshot by one 50 ms pump plus the time `ready` itself takes.
    while (!ready()) {
        if (clock.elapsed() > limitMs)
            return false;
        pump(50);
    }
    return true;
}

QVariantMap Harness::status()
{
    auto* view = qobject_cast<QWebEngineView*>(player_->view());
    QVariantMap result;
    bool done = false;
    // runJavaScript answers asynchronously; the callback fills the locals, and waitFor keeps them
    // alive while it pumps. A null reply or no reply within 10 s leaves an empty map.
    view->page()->runJavaScript("typeof courseStatus === 'function' ? courseStatus() : null",
                                [&](const QVariant& v) {
                                    result = v.toMap();
                                    done = true;
                                });
    waitFor([&] { return done; }, 10000);
    return result;
}

bool Harness::waitLoaded(int limitMs)
{
    return waitFor([this] {
        // Each poll goes through status(), which pumps on its own, so a single poll can take up to
        // 10 s.
        const QVariantMap s = status();
        return s.value("loaded").toBool() && s.value("playing").toBool();
    }, limitMs);
}

QImage Harness::grab()
{
    // RGB32 gives every grab the same format, so pixel comparisons do not depend on how the widget
    // rendered.
    return player_->view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

namespace {
bool close(QRgb a, QRgb b, int tolerance = 24)
{
    // Each channel is compared separately and alpha is ignored: (220,20,30) against (200,40,50)
    // differs by 20 per channel, within 24.
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}
} // namespace

double differingShare(const QImage& a, const QImage& b)
{
    // Images of different sizes, or null ones, count as entirely different.
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    qint64 differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += !close(a.pixel(x, y), b.pixel(x, y));
    // Out of 400×274 = 109600 pixels, 220 that differ give about 0.002.
    return double(differ) / (qint64(a.width()) * a.height());
}

bool isUniform(const QImage& image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!close(image.pixel(x, y), first, 4))
                return false;
    return true;
}

bool contains(const QImage& image, QColor c)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (close(image.pixel(x, y), c.rgb(), 40))
                return true;
    return false;
}

QImage grabScreenOver(QWidget* widget)
{
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

namespace {
// Root mean square of 16-bit little-endian samples, 1.0 = full scale.
double rms(const QByteArray& pcm)
{
    const qsizetype n = pcm.size() / 2;
    if (n == 0)
        return 0;
    double sum = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // Dividing by 32768 maps -32768 to exactly -1.0; a trailing odd byte is ignored.
        const double v = qFromLittleEndian<qint16>(pcm.constData() + 2 * i) / 32768.0;
        sum += v * v;
    }
    return std::sqrt(sum / double(n));
}
constexpr int kListenRate = 11025;
} // namespace

ToneListener::ToneListener(const QString& source)
{
    // parec writes mono signed 16-bit little-endian samples at 11025 Hz to stdout, which waitHeard
    // reads.
    parec_.start("parec", {"-d", source, "--format=s16le", "--channels=1",
                           "--rate=" + QString::number(kListenRate), "--latency-msec=50"});
}

ToneListener::~ToneListener()
{
    parec_.kill();
    parec_.waitForFinished(5000);
}

bool ToneListener::waitHeard(int limitMs)
{
    return Harness::waitFor([this] {
        captured_ += parec_.readAllStandardOutput();
        // 11025 bytes are 5512 samples, about 0.5 s; a 12000-amplitude sine has an RMS near
        // 12000/32768/√2 ≈ 0.26, well above 0.05.
        return rms(captured_.right(kListenRate)) > 0.05;
    }, limitMs);
}

double ToneListener::level() const
{
    // The RMS covers everything captured, including any silence before the tone, so it stays below
    // the tone's own level.
    return rms(captured_);
}

} // namespace flashtest
