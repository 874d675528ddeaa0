// SPDX-License-Identifier: GPL-3.0-or-later
// The voice recorder on the private sound server's recordable source, and without one.
#include "AudioTestSupport.h"

#include "platform/FakeWaveRecorder.h"
#include "platform/media/QtWaveRecorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sndfile.h>

namespace {

// readable holds only when libsndfile opens the file and its container type is WAV; an unopened
// file leaves every field zero.
struct WavFacts {
    bool readable = false;
    sf_count_t frames = 0;
    int rate = 0;
    int channels = 0;
};

WavFacts inspect(const QString& path)
{
    WavFacts facts;
    SF_INFO info{};
    // QFile::encodeName gives the path in the file system's 8-bit encoding for the C API.
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!f)
        return facts;
    // The container type is masked out of the combined format word; the sample encoding is ignored
    // here.
    facts.readable = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV;
    facts.frames = info.frames;
    facts.rate = info.samplerate;
    facts.channels = info.channels;
    // The handle is closed only on the opened path; a failed sf_open returned early with no
    // handle.
    sf_close(f);
    return facts;
}

TEST(WithServerRecorder, RecordsTwoSecondsIntoAReadableWav)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("take.wav");
    course::QtWaveRecorder recorder;
    ASSERT_TRUE(recorder.start(path));
    // Runs the event loop rather than sleeping, so the capture side keeps receiving samples for
    // the two seconds.
    audiotest::runEventsFor(2000);
    ASSERT_TRUE(recorder.stopAndSave());
    EXPECT_FALSE(recorder.isRecording());

    const WavFacts facts = inspect(path);
    ASSERT_TRUE(facts.readable);
    EXPECT_GT(facts.frames, 0);
    EXPECT_GT(facts.rate, 0);
    EXPECT_GE(facts.channels, 1);
}

TEST(WithServerRecorder, DiscardWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("take.wav");
    course::QtWaveRecorder recorder;
    ASSERT_TRUE(recorder.start(path));
    audiotest::runEventsFor(300);
    // A discard after 300 ms must leave no file behind and no take to save.
    recorder.discard();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(recorder.stopAndSave()); // discarded: nothing to save
}

TEST(WithoutServerRecorder, RecordingFailsQuietly)
{
    // Checks that the script started no server, so running this test in the wrong setup fails at
    // once instead of passing for the wrong reason.
    ASSERT_EQ(audiotest::expectedServer(), "none");
    QTemporaryDir dir;
    const QString path = dir.filePath("take.wav");
    course::QtWaveRecorder recorder;
    EXPECT_FALSE(recorder.start(path));
    EXPECT_FALSE(recorder.isRecording());
    recorder.discard();
    EXPECT_FALSE(QFile::exists(path));
}

// ----- with or without a server ---------------------------------------------------------

TEST(Recorder, CallsOnAnIdleRecorderDoNothing)
{
    // Each call on a recorder that never started must return without effect: discard twice, and a
    // start with an empty path is refused.
    course::QtWaveRecorder recorder;
    EXPECT_FALSE(recorder.stopAndSave());
    recorder.discard();
    recorder.discard();
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(recorder.start(QString()));
    EXPECT_FALSE(recorder.stopAndSave());
}

TEST(Recorder, SaveToAnUnwritablePlaceFails)
{
    course::QtWaveRecorder recorder;
    // The result of start is ignored because it may fail without a microphone; saving to a missing
    // folder must fail in both cases.
    recorder.start("/nonexistent-folder/take.wav"); // may fail without a microphone
    EXPECT_FALSE(recorder.stopAndSave()); // fails either way
}

// ----- the fake ---------------------------------------------------------------------------

TEST(FakeRecorder, RecordsTheCallsAndSavesASilentWav)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("take.wav");
    course::FakeWaveRecorder fake;
    // The fake logs every call in order, a discard before start included, and appends the path to
    // "start ".
    fake.discard();
    EXPECT_TRUE(fake.start(path));
    EXPECT_TRUE(fake.isRecording());
    EXPECT_TRUE(fake.stopAndSave());
    EXPECT_FALSE(fake.isRecording());
    const std::vector<QString> expected{"discard", "start " + path, "stopAndSave"};
    EXPECT_EQ(fake.calls, expected);

    const WavFacts facts = inspect(path);
    EXPECT_TRUE(facts.readable);
    EXPECT_GT(facts.frames, 0);
}

TEST(FakeRecorder, SaveNeedsARecordingTake)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("take.wav");
    struct Case {
        const char* name;
        bool noMicrophone;
        bool start;
        bool discard;
    };
    // Every case uses the same path and a fresh fake, so the file-absence check proves that none
    // of the cases wrote a file.
    for (const Case& c : {Case{"not started", false, false, false},
                          Case{"started, then discarded", false, true, true},
                          Case{"no microphone", true, true, false}}) {
        course::FakeWaveRecorder fake;
        fake.noMicrophone = c.noMicrophone;
        if (c.start) {
            // With noMicrophone set, start must return false; otherwise it must return true.
            EXPECT_EQ(fake.start(path), !c.noMicrophone) << c.name;
        }
        if (c.discard)
            fake.discard();
        EXPECT_FALSE(fake.stopAndSave()) << c.name;
        EXPECT_FALSE(QFile::exists(path)) << c.name;
    }
}

TEST(FakeRecorder, UnwritablePathFailsOnSave)
{
    course::FakeWaveRecorder fake;
    // The fake's start accepts an unwritable path, so the failure only shows when saving.
    ASSERT_TRUE(fake.start("/nonexistent-folder/take.wav"));
    EXPECT_FALSE(fake.stopAndSave());
}

} // namespace
