// SPDX-License-Identifier: GPL-3.0-or-later
// The sound device on a real (private, null-sink) sound server, and on a machine with no
// sound server at all.
#include "AudioTestSupport.h"

#include "platform/MediaLibrary.h"
#include "platform/media/QtSoundDevice.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <csignal>
#include <functional>

using course::PcmRoute;
using course::QtSoundDevice;
using course::SoundDevice;

namespace {

constexpr int kSlackMs = 2000; // scheduling slack on a loaded test machine

class SoundDeviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ready = device.initialise();
    }

    QString tone(const QString& name, int format, int rate, int channels, double seconds)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(audiotest::writeTone(path, format, rate, channels, seconds)) << name.toStdString();
        return path;
    }

    void start(SoundDevice::Slot slot, const QString& path, bool loop = false)
    {
        device.stop(slot);
        device.start(slot, path, loop);
    }

    qint16 busy(SoundDevice::Slot slot) { return device.busy(slot) ? 1 : 0; }

    QTemporaryDir dir;
    QtSoundDevice device;
    bool ready = false;
};

// ----- with the private sound server ----------------------------------------------------

using WithServerSound = SoundDeviceTest;

struct Encoding {
    const char* name;
    int format;
    int rate;
    int channels;
};

class WithServerEncodings : public SoundDeviceTest, public testing::WithParamInterface<Encoding> {};

TEST_P(WithServerEncodings, PlaysToItsEndAndThenIsFree)
{
    ASSERT_EQ(audiotest::expectedServer(), "server");
    ASSERT_TRUE(ready);
    const Encoding e = GetParam();
    const double seconds = 0.6;
    const QString path = tone(QString::fromLatin1(e.name) + ".wav", e.format, e.rate, e.channels, seconds);

    bool pulled = false;
    QObject::connect(&device, &QtSoundDevice::started, [&](qint16 slot) { pulled |= slot == 2; });
    start(SoundDevice::Narration, path);
    EXPECT_EQ(busy(SoundDevice::Narration), 1);

    const int deadline = int(seconds * 1000) + QtSoundDevice::kWatchdogMarginMs + kSlackMs;
    EXPECT_TRUE(audiotest::waitFor([&] { return busy(SoundDevice::Narration) == 0; }, deadline));
    EXPECT_TRUE(pulled) << "the output never took any samples";
}

INSTANTIATE_TEST_SUITE_P(
    WithServer, WithServerEncodings,
    testing::Values(Encoding{"pcm16_44k_stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2},
                    Encoding{"pcm8_11k_mono", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 11025, 1},
                    Encoding{"pcm24_48k_mono", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000, 1},
                    Encoding{"ima_adpcm_22k_mono", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 22050, 1},
                    Encoding{"ms_adpcm_22k_stereo", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 22050, 2},
                    Encoding{"ulaw_8k_mono", SF_FORMAT_WAV | SF_FORMAT_ULAW, 8000, 1},
                    Encoding{"alaw_8k_mono", SF_FORMAT_WAV | SF_FORMAT_ALAW, 8000, 1},
                    Encoding{"float_16k_mono", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 16000, 1}),
    [](const testing::TestParamInfo<Encoding>& p) { return std::string(p.param.name); });

TEST_F(WithServerSound, LoopingMusicNeverHoldsUpNarration)
{
    const QString music = tone("music.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 2, 0.3);
    const QString voice = tone("voice.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.5);
    start(SoundDevice::Music, music, true);
    EXPECT_EQ(busy(SoundDevice::Narration), 0);

    start(SoundDevice::Narration, voice);
    EXPECT_EQ(busy(SoundDevice::Narration), 1);
    EXPECT_TRUE(audiotest::waitFor([&] { return busy(SoundDevice::Narration) == 0; },
                                   500 + QtSoundDevice::kWatchdogMarginMs + kSlackMs));
    // The music has wrapped around more than once meanwhile and sounds on, yet counts as free.
    EXPECT_TRUE(device.isSounding(SoundDevice::Music));
    EXPECT_EQ(busy(SoundDevice::Music), 0);
}

TEST_F(WithServerSound, SlotsSoundTogetherAndStopAlone)
{
    const QString longer = tone("long.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 3.0);
    start(SoundDevice::Narration, longer);
    start(SoundDevice::Recording, longer);
    EXPECT_EQ(busy(SoundDevice::Narration), 1);
    EXPECT_EQ(busy(SoundDevice::Recording), 1);

    device.stop(SoundDevice::Narration);
    EXPECT_EQ(busy(SoundDevice::Narration), 0);
    EXPECT_EQ(busy(SoundDevice::Recording), 1);
    EXPECT_TRUE(device.isSounding(SoundDevice::Recording));
}

TEST_F(WithServerSound, ReplayingASlotRestartsIt)
{
    const QString voice = tone("voice.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.4);
    start(SoundDevice::Narration, voice);
    device.start(SoundDevice::Narration, voice, false); // again, without a stop in between
    EXPECT_EQ(busy(SoundDevice::Narration), 1);
    EXPECT_TRUE(audiotest::waitFor([&] { return busy(SoundDevice::Narration) == 0; },
                                   400 + QtSoundDevice::kWatchdogMarginMs + kSlackMs));
}

// A sound server that stops answering (stopped, not killed): no call waits for it, a
// narration that cannot start frees its slot long before its own length, the sounds after
// it are skipped at once, and once the server goes on a sound plays again.
TEST_F(WithServerSound, AStoppedServerHoldsNothingUpAndPlaysAgainWhenItGoesOn)
{
    ASSERT_EQ(audiotest::expectedServer(), "server");
    const pid_t server = pid_t(qEnvironmentVariableIntValue("COURSE_TEST_PULSE_PID"));
    ASSERT_GT(server, 0);
    const QString music = tone("music.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 2, 0.3);
    const QString voice = tone("voice.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 30.0);
    const QString reply = tone("reply.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.3);
    bool heard[4] = {};
    QObject::connect(&device, &QtSoundDevice::started, [&](qint16 slot) { heard[slot] = true; });
    start(SoundDevice::Music, music, true);
    ASSERT_TRUE(audiotest::waitFor([&] { return heard[SoundDevice::Music]; }, kSlackMs));

    ASSERT_EQ(kill(server, SIGSTOP), 0);
    auto goOn = qScopeGuard([server] { kill(server, SIGCONT); });
    // Liveness, not speed: a call that waited for the server would take half a minute.
    constexpr qint64 kCallBoundMs = 2000;
    const auto took = [](const std::function<void()>& call) {
        QElapsedTimer clock;
        clock.start();
        call();
        return clock.elapsed();
    };
    EXPECT_LT(took([&] { start(SoundDevice::Narration, voice); }), kCallBoundMs);
    EXPECT_TRUE(audiotest::waitFor([&] { return busy(SoundDevice::Narration) == 0; }, 3 * kCallBoundMs));
    for (SoundDevice::Slot slot : {SoundDevice::Narration, SoundDevice::Recording, SoundDevice::Music}) {
        EXPECT_LT(took([&] { start(slot, voice, slot == SoundDevice::Music); }), kCallBoundMs) << "slot " << slot;
        EXPECT_EQ(busy(slot), 0) << "slot " << slot;
        EXPECT_LT(took([&] { device.stop(slot); }), kCallBoundMs) << "slot " << slot;
    }
    EXPECT_FALSE(heard[SoundDevice::Narration]);

    goOn.dismiss();
    ASSERT_EQ(kill(server, SIGCONT), 0);
    // The device learns that the server answers again from the server itself: sounds asked
    // for before that are still skipped, the first one after it plays.
    EXPECT_TRUE(audiotest::waitFor([&] {
        if (busy(SoundDevice::Narration) == 0 && !heard[SoundDevice::Narration])
            start(SoundDevice::Narration, reply);
        return heard[SoundDevice::Narration];
    }, 5 * kSlackMs));
    EXPECT_TRUE(audiotest::waitFor([&] { return busy(SoundDevice::Narration) == 0; },
                                   300 + QtSoundDevice::kWatchdogMarginMs + kSlackMs));
}

// What reaches the speakers, recorded from the server's monitor of the null sink: every
// sound is heard whole, one shorter than the output's queue included, and its slot is free
// only once its last sample has been played. (The multimedia stack's sink on this server,
// the route where there is no server to reach directly, plays a sound shorter than its
// queue only in part: it is not asked to here.)
TEST(WithServerHeard, EverySoundIsHeardWholeBeforeItsSlotFrees)
{
    ASSERT_EQ(audiotest::expectedServer(), "server");
    EXPECT_EQ(course::ResolvePcmRoute(PcmRoute::Best), PcmRoute::Server);
    QTemporaryDir dir;
    struct Case {
        PcmRoute route;
        double seconds;
    };
    for (const Case c : {Case{PcmRoute::Best, 1.2}, Case{PcmRoute::Best, 0.15}, Case{PcmRoute::QtSink, 1.2}}) {
        const QString what = QStringLiteral("route %1, %2 s").arg(int(c.route)).arg(c.seconds);
        SCOPED_TRACE(what.toStdString());
        const QString path = dir.filePath(QStringLiteral("tone.wav"));
        ASSERT_TRUE(audiotest::writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, c.seconds));

        QProcess monitor;
        monitor.start(QStringLiteral("parec"), {"--device=nullsink.monitor", "--raw", "--format=s16le",
                                                "--rate=8000", "--channels=1", "--latency-msec=20"});
        ASSERT_TRUE(monitor.waitForStarted());
        // Under way once the first (silent) samples come in.
        ASSERT_TRUE(audiotest::waitFor([&] { return monitor.bytesAvailable() > 800; }, kSlackMs * 2));

        QtSoundDevice device(c.route);
        device.initialise();
        device.start(SoundDevice::Narration, path, false);
        EXPECT_TRUE(audiotest::waitFor([&] { return !device.busy(SoundDevice::Narration); },
                                       int(c.seconds * 1000) + QtSoundDevice::kWatchdogMarginMs + kSlackMs));
        audiotest::runEventsFor(400); // whatever was still queued would have played by now
        monitor.terminate();
        ASSERT_TRUE(monitor.waitForFinished());

        const QByteArray pcm = monitor.readAllStandardOutput();
        const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
        qint64 loud = 0;
        for (qsizetype i = 0; i < pcm.size() / 2; ++i)
            loud += std::abs(samples[i]) > 1000;
        const double heardMs = double(loud) / 8.0; // 8 samples a millisecond
        // The tone is above the threshold for 92 % of its samples; the recording's own
        // edges take a little.
        EXPECT_GT(heardMs, c.seconds * 1000 * 0.8);
        EXPECT_LT(heardMs, c.seconds * 1000 * 1.05);
    }
}

// ----- files that cannot play, with or without a server ---------------------------------

struct BadFile {
    const char* name;
    const char* content; // nullptr: the file does not exist
};

class UnplayableFiles : public SoundDeviceTest, public testing::WithParamInterface<BadFile> {};

TEST_P(UnplayableFiles, ReturnAtOnceAndLeaveTheSlotFree)
{
    const BadFile b = GetParam();
    QString path;
    if (std::string(b.name) != "empty_name") {
        path = dir.filePath(QString::fromLatin1(b.name) + ".wav");
        if (b.content) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(b.content);
        }
    }
    start(SoundDevice::Narration, path);
    EXPECT_EQ(busy(SoundDevice::Narration), 0);
    start(SoundDevice::Music, path, true);
    EXPECT_EQ(busy(SoundDevice::Music), 0);
    EXPECT_FALSE(device.isSounding(SoundDevice::Music));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnplayableFiles,
    testing::Values(BadFile{"missing", nullptr}, BadFile{"empty_name", nullptr},
                    BadFile{"zero_bytes", ""},
                    BadFile{"garbage", "this is not a sound file at all, just text"},
                    BadFile{"riff_header_only", "RIFF\x24\x00\x00\x00WAVEfmt "}),
    [](const testing::TestParamInfo<BadFile>& p) { return std::string(p.param.name); });

// ----- no sound server at all -----------------------------------------------------------

using WithoutServerSound = SoundDeviceTest;

TEST_F(WithoutServerSound, EveryOperationReturnsAndNothingIsBusy)
{
    ASSERT_EQ(audiotest::expectedServer(), "none");
    EXPECT_FALSE(ready);
    const QString voice = tone("voice.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.5);
    for (SoundDevice::Slot slot : SoundDevice::kSlots) {
        start(slot, voice, slot == SoundDevice::Music);
        EXPECT_EQ(busy(slot), 0) << "slot " << slot;
        EXPECT_FALSE(device.isSounding(slot));
    }
    device.shutdown();
    device.start(SoundDevice::Music, voice, true);
    EXPECT_EQ(busy(SoundDevice::Music), 0);
}

} // namespace

// The program loads the real devices from their own library, found beside the course's.
TEST(MediaLibraryTest, TheRealDevicesComeFromTheirLibrary)
{
    const course::MediaFactories* media = course::MediaLibrary();
    ASSERT_TRUE(media);
    EXPECT_TRUE(dynamic_cast<QtSoundDevice*>(media->makeSoundDevice().get()));
    EXPECT_TRUE(media->makeRecorder());
    EXPECT_TRUE(media->makeMediaPlayer(false));
}
