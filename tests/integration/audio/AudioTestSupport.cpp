// SPDX-License-Identifier: GPL-3.0-or-later
#include "AudioTestSupport.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <sndfile.h>

#include <cmath>
#include <vector>

namespace audiotest {

// Writes a 440 Hz sine at amplitude 8000 into every channel. Returns false if libsndfile rejects
// the format, rate and channel mix, if the file cannot be opened, or if fewer frames are written
// than asked or closing fails.
bool writeTone(const QString& path, int format, int sampleRate, int channels, double seconds)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format;
    if (!sf_format_check(&info))
        return false;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    // The frame count is cut down to a whole number, so 0.25 s at 44100 Hz gives 11025 frames.
    const sf_count_t frames = sf_count_t(seconds * sampleRate);
    std::vector<short> samples(size_t(frames * channels));
    for (sf_count_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[size_t(f * channels + c)] =
                short(8000 * std::sin(2 * M_PI * 440.0 * double(f) / sampleRate));
    const sf_count_t written = sf_writef_short(file, samples.data(), frames);
    return sf_close(file) == 0 && written == frames;
}

bool waitFor(const std::function<bool()>& done, int deadlineMs)
{
    if (done())
        return true;
    // The local event loop keeps timers and queued signals running while the test waits, and
    // `done` is polled every 20 ms until the deadline.
    QEventLoop loop;
    QTimer check;
    QTimer deadline;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    check.start(20);
    deadline.setSingleShot(true);
    deadline.start(deadlineMs);
    loop.exec();
    // The condition is checked once more at the end, so a result that comes just at the deadline
    // still counts.
    return done();
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString expectedServer()
{
    // Without COURSE_AUDIO_EXPECT set, "server" is expected.
    return qEnvironmentVariable("COURSE_AUDIO_EXPECT", QStringLiteral("server"));
}

} // namespace audiotest
