// SPDX-License-Identifier: GPL-3.0-or-later
// The voice recorder the lesson screens carry: "ButRecord", "ButSound", the blinking
// microphone, the one shared recording file, and failures that stay inside the device.
#include "support/TestPlatform.h"
#include "qt_printers.h"

#include "platform/FakeWaveRecorder.h"
#include "platform/Platform.h"
#include "shell/content/ContentPaths.h"
#include "shell/screens/EventScope.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundLog.h"
#include "shell/sound/VoiceRecorder.h"

#include <QDir>
#include <QFile>

namespace course {
namespace {

// A lesson screen reduced to its recorder, on the shared RecorderState.
class Frm_RecA : public Screen {
public:
    // The name is handed to Screen; Frm_RecB passes its own name through the constructor parameter
    // to reuse all of this behaviour under another screen name.
    static constexpr const char* kName = "Frm_RecA";
    explicit Frm_RecA(const char* name = kName) : Screen(QString::fromLatin1(name)) {}
    // Each load of this screen puts the shared RecorderState at 1, the ready value; the tests read
    // 2 as recording and see 1 again after ButSound.
    void onLoad() override { RecorderState = 1; }
    // ButRecord and ButSound both work on the shared RecorderState, so a recording started here
    // can be stopped or played from any other screen built like this one; other elements are
    // ignored.
    void onSkinPress(const QString& element) override
    {
        if (element == QLatin1String("ButRecord"))
            StartRecording(*this, RecorderState);
        else if (element == QLatin1String("ButSound"))
            StopRecordingAndPlay(*this, RecorderState);
    }

protected:
    void design(Design& d) override { AddRecorderWidgets(d, *this); }
};

class Frm_RecB : public Frm_RecA {
public:
    // A second screen on the same shared state and recording file, used to cross from one recorder
    // screen to another.
    static constexpr const char* kName = "Frm_RecB";
    Frm_RecB() : Frm_RecA(kName) {}
};

// The variant with a recording cycle of its own; nothing makes it ready on load.
class Frm_RecOwn : public Screen {
public:
    static constexpr const char* kName = "Frm_RecOwn";
    Frm_RecOwn() : Screen(QString::fromLatin1(kName)) {}
    // The same two buttons drive ownState instead, which starts at 0 and is never set on load, so
    // ButRecord does nothing until a ButSound press has moved it to 1.
    void onSkinPress(const QString& element) override
    {
        if (element == QLatin1String("ButRecord"))
            StartRecording(*this, ownState);
        else if (element == QLatin1String("ButSound"))
            StopRecordingAndPlay(*this, ownState);
    }
    // A plain member, so it keeps its value across unload and reload, as the test of this variant
    // checks.
    qint16 ownState = 0;

protected:
    // Builds the same recorder widgets as Frm_RecA; the fixture's helpers look up MMControl1,
    // picmic and Timer1 among them.
    void design(Design& d) override { AddRecorderWidgets(d, *this); }
};

class RecorderTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        AddTestScreen<Frm_RecA>();
        AddTestScreen<Frm_RecB>();
        AddTestScreen<Frm_RecOwn>();
        // Each device the code under test asks for is a new fake that takes the fixture's
        // noMicrophone value at the moment it is made, so the flag must be set before the screen
        // loads; ownership goes to the caller, and recorders only keeps raw pointers, in creation
        // order.
        platform().makeRecorder = [this] {
            auto r = std::make_unique<FakeWaveRecorder>();
            r->noMicrophone = noMicrophone;
            recorders.push_back(r.get());
            return r;
        };
    }
    // The fake device of the screen's current load.
    FakeWaveRecorder* device(Screen& s)
    {
        // The cast holds because the factory set up in SetUp makes only FakeWaveRecorder objects;
        // the pointer can be null, which calls() accepts.
        return static_cast<FakeWaveRecorder*>(s.w(QStringLiteral("MMControl1")).recorder.get());
    }
    static QStringList calls(FakeWaveRecorder* r)
    {
        // A null device gives an empty list rather than a crash.
        QStringList out;
        if (r)
            for (const QString& c : r->calls)
                out << c;
        return out;
    }
    bool micVisible(Screen& s) { return s.w(QStringLiteral("picmic")).visible; }
    // The blinking is driven by Timer1, so an enabled Timer1 means the microphone picture is
    // blinking.
    bool blinking(Screen& s) { return s.w(QStringLiteral("Timer1")).isEnabled(); }
    QStringList playbacks() const
    {
        QStringList out;
        // Keeps only the PlaySound requests, in log order, so the tests compare the paths that
        // playback was asked for and ignore every other sound operation.
        for (const SoundRequest& r : SoundLog::peek())
            if (r.operation == QLatin1String("PlaySound"))
                out << r.path;
        return out;
    }

    bool noMicrophone = false;
    std::vector<FakeWaveRecorder*> recorders;
};

TEST_F(RecorderTest, RecordTwiceThenSoundMakesOneRecordingAndPlaysIt)
{
    Frm_RecA& a = screen<Frm_RecA>();
    ShowScreen(a);
    // An older file at the recording location lets the test see that ButRecord deletes it before
    // recording starts.
    writeFile(QStringLiteral("../runtime/lettsave.wav"), "an older recording");

    press(a, QStringLiteral("ButRecord"));
    EXPECT_EQ(RecorderState, 2);
    EXPECT_FALSE(QFile::exists(recordingFile)); // the old one is deleted first
    advance(700);
    // A second ButRecord while the state is 2 adds no device call, so recording starts only from
    // the ready state.
    press(a, QStringLiteral("ButRecord")); // already recording: nothing
    EXPECT_EQ(calls(device(a)), (QStringList{"discard", "start " + recordingFile}));
    EXPECT_EQ(a.w(QStringLiteral("MMControl1")).deviceType, QStringLiteral("WaveAudio"));
    EXPECT_EQ(a.w(QStringLiteral("MMControl1")).fileName, recordingFile);

    // Stopping saves through stopAndSave, returns the state to 1, and asks for playback of the
    // saved file.
    press(a, QStringLiteral("ButSound"));
    EXPECT_EQ(RecorderState, 1);
    EXPECT_EQ(calls(device(a)), (QStringList{"discard", "start " + recordingFile, "stopAndSave"}));
    EXPECT_TRUE(QFile::exists(recordingFile));
    EXPECT_EQ(playbacks(), QStringList{recordingFile});
    EXPECT_EQ(sound->playing(3), recordingFile);
}

TEST_F(RecorderTest, SoundOnAnotherScreenPlaysTheSameRecording)
{
    Frm_RecA& a = screen<Frm_RecA>();
    Frm_RecB& b = screen<Frm_RecB>();
    ShowScreen(a);
    press(a, QStringLiteral("ButRecord"));
    press(a, QStringLiteral("ButSound"));
    ShowScreen(b);
    UnloadScreen(a);
    advance(1000);

    // Frm_RecB never recorded, yet its ButSound plays the file Frm_RecA left, because both screens
    // share one recording file.
    press(b, QStringLiteral("ButSound")); // nothing recorded here
    EXPECT_EQ(playbacks(), (QStringList{recordingFile, recordingFile}));
    EXPECT_EQ(sound->playing(3), recordingFile);
    EXPECT_TRUE(QFile::exists(recordingFile));
    EXPECT_EQ(RecorderState, 1);
}

TEST_F(RecorderTest, SoundBeforeAnyRecordingPlaysNothing)
{
    Frm_RecA& a = screen<Frm_RecA>();
    ShowScreen(a);
    press(a, QStringLiteral("ButSound"));
    EXPECT_EQ(RecorderState, 1);
    // A PlaySound request is still logged for the missing file, but nothing ends up playing.
    EXPECT_EQ(playbacks(), QStringList{recordingFile});
    EXPECT_EQ(sound->playing(3), QString());
}

TEST_F(RecorderTest, LeavingWhileRecordingLeavesNoFile)
{
    Frm_RecA& a = screen<Frm_RecA>();
    Frm_RecB& b = screen<Frm_RecB>();
    ShowScreen(a);
    press(a, QStringLiteral("ButRecord"));
    press(a, QStringLiteral("ButSound"));
    ASSERT_TRUE(QFile::exists(recordingFile));

    // Recording again discards the file saved a moment ago, so leaving in the middle of this
    // recording leaves no file behind.
    press(a, QStringLiteral("ButRecord"));
    FakeWaveRecorder* rec = device(a);
    ASSERT_TRUE(rec && rec->isRecording());
    {
        EventScope scope;
        ShowScreen(b);
        UnloadScreen(a);
    }
    EXPECT_FALSE(QFile::exists(recordingFile));
    // Frm_RecB's load handler put the shared state back to 1.
    EXPECT_EQ(RecorderState, 1); // the next recorder screen made it ready
    // Advancing time shows that no late save writes the file afterwards.
    advance(5000);
    EXPECT_FALSE(QFile::exists(recordingFile));
}

TEST_F(RecorderTest, LeavingWhileRecordingKeepsTheStateUntilARecorderScreenLoads)
{
    Frm_RecA& a = screen<Frm_RecA>();
    Frm_RecOwn& own = screen<Frm_RecOwn>();
    ShowScreen(a);
    press(a, QStringLiteral("ButRecord"));
    ShowScreen(own);
    UnloadScreen(a);
    // Frm_RecOwn has no load handler, so the shared state stays at recording after the screen that
    // started it is gone.
    EXPECT_EQ(RecorderState, 2);
    EXPECT_FALSE(QFile::exists(recordingFile));
}

TEST_F(RecorderTest, TheMicrophoneBlinksEveryHalfSecondWhileRecording)
{
    Frm_RecA& a = screen<Frm_RecA>();
    ShowScreen(a);
    EXPECT_FALSE(micVisible(a));
    EXPECT_FALSE(blinking(a));
    advance(2000);
    EXPECT_FALSE(micVisible(a));

    press(a, QStringLiteral("ButRecord"));
    const qint64 t0 = clock.nowMs();
    std::vector<bool> seen;
    // The microphone flips at each 500 ms mark after the press: hidden at 499, shown at 500 and
    // still at 999, hidden at 1000, shown at 1500, hidden at 2000.
    for (int step : {499, 1, 499, 1, 500, 500}) {
        advance(step);
        seen.push_back(micVisible(a));
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true, false, true, false}));
    EXPECT_EQ(clock.nowMs() - t0, 2000);

    advance(500); // visible again
    // Stopping while the picture is shown must still hide it and stop Timer1.
    press(a, QStringLiteral("ButSound"));
    EXPECT_FALSE(micVisible(a));
    EXPECT_FALSE(blinking(a));
    advance(3000);
    EXPECT_FALSE(micVisible(a));
}

TEST_F(RecorderTest, TheOwnStateVariantIsIndependentOfRecorderState)
{
    Frm_RecOwn& own = screen<Frm_RecOwn>();
    ShowScreen(own);
    RecorderState = 1;

    // The shared state is ready, but the own-state variant looks only at ownState, which is still
    // 0.
    press(own, QStringLiteral("ButRecord")); // its own state is still 0: not ready
    EXPECT_EQ(own.ownState, 0);
    EXPECT_FALSE(blinking(own));
    EXPECT_EQ(RecorderState, 1);

    press(own, QStringLiteral("ButSound"));
    EXPECT_EQ(own.ownState, 1);
    // A shared state of 2 makes no difference either: ownState alone decides, and RecorderState is
    // left as it was.
    RecorderState = 2; // another screen left a recording running
    press(own, QStringLiteral("ButRecord"));
    EXPECT_EQ(own.ownState, 2);
    EXPECT_TRUE(blinking(own));
    EXPECT_EQ(RecorderState, 2);
    press(own, QStringLiteral("ButSound"));
    EXPECT_EQ(own.ownState, 1);
    EXPECT_EQ(RecorderState, 2);
    EXPECT_TRUE(QFile::exists(recordingFile)); // the same shared file

    // The member survives leaving and coming back.
    UnloadScreen(own);
    ShowScreen(own);
    EXPECT_EQ(own.ownState, 1);
}

TEST_F(RecorderTest, RecorderFailuresChangeNothingOnTheScreen)
{
    struct Row {
        const char* what;
        bool noMic;
        bool unwritable;
    };
    // A working device, a device without a microphone, and a target whose folder cannot exist; in
    // all three the screen must go through the same states.
    const Row rows[] = {
        {"working recorder", false, false},
        {"no microphone", true, false},
        {"unwritable folder", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts with no screen displayed and an empty sound log, so playbacks() sees
        // only this row's requests.
        Navigator::instance().reset();
        SoundLog::clear();
        noMicrophone = row.noMic;
        QString target = recordingFile;
        if (row.unwritable) {
            // A file where the recording's folder should be: nothing can be written there.
            writeFile(QStringLiteral("../blocker"), "not a folder");
            target = dir.path() + QStringLiteral("/blocker/lettsave.wav");
        }
        SetRecordingPath(target);
        contentResolver().setAllowedOutside(target);
        QFile::remove(target);

        Frm_RecA& a = screen<Frm_RecA>();
        ShowScreen(a);
        press(a, QStringLiteral("ButRecord"));
        EXPECT_EQ(RecorderState, 2);
        EXPECT_TRUE(blinking(a));
        advance(500);
        EXPECT_TRUE(micVisible(a));
        press(a, QStringLiteral("ButSound"));
        EXPECT_EQ(RecorderState, 1);
        EXPECT_FALSE(blinking(a));
        EXPECT_FALSE(micVisible(a));
        EXPECT_TRUE(a.isShown());
        EXPECT_EQ(playbacks(), QStringList{target});

        // Only with both a microphone and a writable folder is a file saved and played; the
        // PlaySound request is logged in every row.
        const bool works = !row.noMic && !row.unwritable;
        EXPECT_EQ(QFile::exists(target), works);
        EXPECT_EQ(sound->playing(3), works ? target : QString());
        UnloadScreen(a);
    }
}

} // namespace
} // namespace course
