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
    SNDFILE* f = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!f)
        return facts;
    facts.readable = (info.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_WAV;
    facts.frames = info.frames;
    facts.rate = info.samplerate;
    facts.channels = info.channels;
    sf_close(f);
    return facts;
}

TEST(WithServerRecorder, RecordsTwoSecondsIntoAReadableWav)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("take.wav");
    course::QtWaveRecorder recorder;
    ASSERT_TRUE(recorder.open(path));
    ASSERT_TRUE(recorder.record());
    audiotest::runEventsFor(2000);
    ASSERT_TRUE(recorder.save());
    recorder.close();

    const WavFacts facts = inspect(path);
    ASSERT_TRUE(facts.readable);
    EXPECT_GT(facts.frames, 0);
    EXPECT_GT(facts.rate, 0);
    EXPECT_GE(facts.channels, 1);
}

TEST(WithServerRecorder, CloseWithoutSaveWritesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("take.wav");
    course::QtWaveRecorder recorder;
    ASSERT_TRUE(recorder.open(path));
    ASSERT_TRUE(recorder.record());
    audiotest::runEventsFor(300);
    recorder.close();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(recorder.save()); // closed: nothing to save
}

TEST(WithoutServerRecorder, RecordingFailsQuietly)
{
    ASSERT_EQ(audiotest::expectedServer(), "none");
    QTemporaryDir dir;
    const QString path = dir.filePath("take.wav");
    course::QtWaveRecorder recorder;
    EXPECT_TRUE(recorder.open(path));
    EXPECT_FALSE(recorder.record());
    EXPECT_FALSE(recorder.isRecording());
    recorder.close();
    EXPECT_FALSE(QFile::exists(path));
}

// ----- with or without a server ---------------------------------------------------------

TEST(Recorder, CommandsOnAClosedRecorderDoNothing)
{
    course::QtWaveRecorder recorder;
    EXPECT_FALSE(recorder.record());
    EXPECT_FALSE(recorder.save());
    recorder.close();
    recorder.close();
    EXPECT_FALSE(recorder.isOpen());
    EXPECT_FALSE(recorder.open(QString()));
}

TEST(Recorder, SaveToAnUnwritablePlaceFails)
{
    course::QtWaveRecorder recorder;
    ASSERT_TRUE(recorder.open("/nonexistent-folder/take.wav"));
    recorder.record(); // may fail without a microphone; save must fail either way
    EXPECT_FALSE(recorder.save());
}

// ----- the fake ---------------------------------------------------------------------------

TEST(FakeRecorder, RecordsTheCallsAndSavesASilentWav)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("take.wav");
    course::FakeWaveRecorder fake;
    fake.close();
    EXPECT_TRUE(fake.open(path));
    EXPECT_TRUE(fake.record());
    EXPECT_TRUE(fake.save());
    fake.close();
    const std::vector<QString> expected{"close", "open " + path, "record", "save", "close"};
    EXPECT_EQ(fake.calls, expected);

    const WavFacts facts = inspect(path);
    EXPECT_TRUE(facts.readable);
    EXPECT_GT(facts.frames, 0);
}

TEST(FakeRecorder, SaveNeedsAnOpenRecordingDevice)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("take.wav");
    struct Case {
        const char* name;
        bool noMicrophone;
        bool open;
        bool record;
    };
    for (const Case& c : {Case{"not open", false, false, false},
                          Case{"open, not recording", false, true, false},
                          Case{"no microphone", true, true, true}}) {
        course::FakeWaveRecorder fake;
        fake.noMicrophone = c.noMicrophone;
        if (c.open)
            fake.open(path);
        if (c.record) {
            EXPECT_FALSE(fake.record()) << c.name;
        }
        EXPECT_FALSE(fake.save()) << c.name;
        EXPECT_FALSE(QFile::exists(path)) << c.name;
    }
}

TEST(FakeRecorder, UnwritablePathFailsOnSave)
{
    course::FakeWaveRecorder fake;
    ASSERT_TRUE(fake.open("/nonexistent-folder/take.wav"));
    ASSERT_TRUE(fake.record());
    EXPECT_FALSE(fake.save());
}

} // namespace
