// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the real songs player in a window: writes movies, waits for the page, grabs
// pictures of the movie area and reads what the page reports.
#include "RuffleFlash.h"
#include "SwfWriter.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QImage>
#include <QTemporaryDir>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <memory>

namespace flashtest {

constexpr int kWidth = 400, kHeight = 274;

// A song of `seconds` with one shape moving from left to right and a tone.
swf::Song movingSong(QColor shapeColor, swf::MovingShape::Kind kind, double seconds, bool withSound);

// Writes `bytes` into dir/name and returns the path.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes);

class Harness {
public:
    Harness();
    ~Harness();

    course::FlashPlayer& player() { return *player_; }
    void resetPlayer(); // a new player in the same window, as a new visit makes

    // Pumps events until `ready` holds or `limitMs` passes; returns whether it held.
    static bool waitFor(const std::function<bool()>& ready, int limitMs);
    static void pump(int ms);

    QVariantMap status();            // the page's courseStatus()
    bool waitLoaded(int limitMs);    // a movie is loaded and playing
    QImage grab();

private:
    QWidget window_;
    std::unique_ptr<course::FlashPlayer> player_;
};

// Fraction of pixels that differ by more than a small tolerance.
double differingShare(const QImage& a, const QImage& b);
bool isUniform(const QImage& image);
// Whether some pixel is close to `c`.
bool contains(const QImage& image, QColor c);

// What the screen shows over `widget`: also what another process draws there, in a window
// of its own depth that only a grab of the whole screen sees.
QImage grabScreenOver(QWidget* widget);

// Listens to a sound server's source (parec) for a tone.
class ToneListener {
public:
    explicit ToneListener(const QString& source);
    ~ToneListener();
    bool started() { return parec_.waitForStarted(10000); }
    // Pumps events until the last half second or so is loud, or `limitMs` passes.
    bool waitHeard(int limitMs);
    double level() const; // of all that was heard, 1.0 = full scale

private:
    QProcess parec_;
    QByteArray captured_;
};

} // namespace flashtest
