// SPDX-License-Identifier: GPL-3.0-or-later
// Sound device figures on the current default output: how long from "play" until the
// first samples reach the output, and how much CPU the process uses while idle and while
// an event loop waits for a narration to end (with and without looping music).
// Run it with a sound server, e.g.:
//   tests/integration/audio/run_audio_tests.sh server build/bench/bench_audio
#include "platform/media/QtSoundDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <sndfile.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using course::QtSoundDevice;
using course::SoundDevice;

namespace {

bool writeTone(const QString& path, int rate, int channels, double seconds)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!f)
        return false;
    const sf_count_t frames = sf_count_t(seconds * rate);
    std::vector<short> data(size_t(frames * channels));
    for (sf_count_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            data[size_t(i * channels + c)] = short(6000 * std::sin(2 * M_PI * 330.0 * double(i) / rate));
    sf_writef_short(f, data.data(), frames);
    return sf_close(f) == 0;
}

double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void runLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

void start(QtSoundDevice& d, SoundDevice::Slot slot, const QString& path, bool loop)
{
    d.stop(slot);
    d.start(slot, path, loop);
}

// CPU share of one core used while the event loop waits for the narration slot to end.
double cpuWhileWaiting(QtSoundDevice& d, const QString& narration)
{
    start(d, SoundDevice::Narration, narration, false);
    const double cpu0 = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QObject::connect(&d, &QtSoundDevice::busyChanged, &loop, [&](qint16 slot, bool busy) {
        if (slot == SoundDevice::Narration && !busy)
            loop.quit();
    });
    if (d.busy(SoundDevice::Narration))
        loop.exec();
    return (cpuSeconds() - cpu0) / (double(wall.elapsed()) / 1000.0) * 100.0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString shortFile = dir.filePath("word.wav");
    const QString longFile = dir.filePath("narration.wav");
    const QString musicFile = dir.filePath("music.wav");
    if (!writeTone(shortFile, 22050, 1, 1.0) || !writeTone(longFile, 22050, 1, 5.0) ||
        !writeTone(musicFile, 44100, 2, 3.0)) {
        std::fprintf(stderr, "cannot write the test sounds\n");
        return 1;
    }

    QtSoundDevice device;
    if (!device.initialise()) {
        std::printf("no audio output device: nothing to measure\n");
        return 0;
    }

    // 1. Start latency: start() (decoding included) until the first samples are handed to
    // the output.
    std::vector<double> latencies;
    for (int i = 0; i < 20; ++i) {
        device.stop(SoundDevice::Narration);
        QElapsedTimer t;
        double ms = -1;
        auto c = QObject::connect(&device, &QtSoundDevice::started, [&](qint16) {
            ms = double(t.nsecsElapsed()) / 1e6;
        });
        t.start();
        device.start(SoundDevice::Narration, shortFile, false);
        if (ms < 0) // not handed over inside start(): wait for it
            while (ms < 0 && t.elapsed() < 2000)
                runLoopFor(1);
        QObject::disconnect(c);
        latencies.push_back(ms);
        runLoopFor(100);
    }
    device.stop(SoundDevice::Narration);
    std::sort(latencies.begin(), latencies.end());
    std::printf("start -> first samples to output: median %.2f ms, min %.2f ms, max %.2f ms (20 runs)\n",
                latencies[latencies.size() / 2], latencies.front(), latencies.back());

    // 2. Idle CPU: nothing plays, the event loop runs for 5 s.
    runLoopFor(300);
    double cpu0 = cpuSeconds();
    runLoopFor(5000);
    std::printf("CPU idle (5 s): %.2f %% of one core\n", (cpuSeconds() - cpu0) / 5.0 * 100.0);

    // 3. Waiting in an event loop for a 5 s narration to end.
    std::printf("CPU while waiting for a 5 s narration: %.2f %% of one core\n",
                cpuWhileWaiting(device, longFile));

    // 4. The same with the background music looping on slot 1.
    start(device, SoundDevice::Music, musicFile, true);
    std::printf("CPU while waiting for a 5 s narration over looping music: %.2f %% of one core\n",
                cpuWhileWaiting(device, longFile));
    device.shutdown();
    return 0;
}
