// SPDX-License-Identifier: GPL-3.0-or-later
// PlayAfterCurrent, PlaySound and StopSound on the fake device and the virtual clock.
#include "support/TestPlatform.h"
#include "qt_printers.h"

#include "shell/screens/EventScope.h"
#include "shell/screens/Globals.h"
#include "shell/frames/MainMenu.h"
#include "shell/screens/Navigator.h"
#include "shell/screens/StartupTuning.h"
#include "shell/stage/CourseTuning.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/SoundLog.h"
#include "platform/DeferredSoundDevice.h"
#include "platform/FakeSoundDevice.h"
#include "platform/VirtualScheduler.h"

namespace course {
namespace {

// Every test starts with a 2000 ms letter narration, three 800 ms word narrations and the 1000 ms
// music file on disk. Waits can then be checked against these lengths on the virtual clock.
class SoundOperationsTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        writeWav(QStringLiteral("Data/SOUND/Hega/1.wav"), 2000);    // the letter's narration
        writeWav(QStringLiteral("Data/SOUND/Hega/1-1.wav"), 800);   // word narrations
        writeWav(QStringLiteral("Data/SOUND/Hega/1-2.wav"), 800);
        writeWav(QStringLiteral("Data/SOUND/Hega/1-3.wav"), 800);
        writeWav(QStringLiteral("Data/soundeffect/back.wav"), 1000);
    }
    // Builds the path the way the code under test receives it: DataRoot followed by the relative
    // path, with its backslashes kept as written.
    static QString path(const char* relative) { return DataRoot + QString::fromLatin1(relative); }
    // Maps the same relative path onto the test tree on disk, turning backslashes into slashes.
    // The result can then be compared with what the fake device reports as playing.
    QString file(const char* relative) const
    {
        QString rel = QString::fromLatin1(relative);
        rel.replace('\\', '/');
        return root() + '/' + rel;
    }
    // The log entries for one operation, as "outcome path @time".
    static QStringList logOf(const char* operation)
    {
        // Keeps only the entries of one operation, in log order, and strips DataRoot from their
        // paths. A start of 1-1.wav at 2000 ms reads "started Data\SOUND\Hega\1-1.wav @2000".
        QStringList out;
        for (const SoundRequest& r : SoundLog::peek())
            if (r.operation == QLatin1String(operation))
                out << QStringLiteral("%1 %2 @%3").arg(r.outcome, r.path.mid(DataRoot.size())).arg(r.atMs);
        return out;
    }
    // Runs fn as a handler at time t.
    void at(qint64 t, std::function<void()> fn)
    {
        // t is absolute, so the delay is worked out from the clock's current time. fn runs inside
        // an EventScope, as a handler does.
        clock.startOnce(int(t - clock.nowMs()), [fn = std::move(fn)] {
            EventScope scope;
            fn();
        });
    }
};

TEST_F(SoundOperationsTest, PlayAfterCurrentWaitsForTheNarrationThenStartsAfterIt)
{
    // The narration slot is idle here, so the file starts at once and the virtual clock does not
    // move.
    PlayAfterCurrent(path("Data\\SOUND\\Hega\\1.wav"));
    EXPECT_EQ(clock.nowMs(), 0); // nothing played: straight through
    EXPECT_EQ(sound->playing(2), file("Data/SOUND/Hega/1.wav"));
    EXPECT_FALSE(SoundBusy);

    bool busyWhileWaiting = false;
    // This handler fires while the second request is still waiting. It shows that SoundBusy is set
    // during the wait and cleared once the wait is over.
    at(1000, [&] { busyWhileWaiting = SoundBusy; });
    // This call returns only after the 2000 ms narration ends, and the handler scheduled above
    // runs inside it.
    PlayAfterCurrent(path("Data\\SOUND\\Hega\\1-1.wav"));

    EXPECT_TRUE(busyWhileWaiting);
    EXPECT_FALSE(SoundBusy);
    EXPECT_EQ(clock.nowMs(), 2000);
    EXPECT_EQ(sound->playing(2), file("Data/SOUND/Hega/1-1.wav"));
    EXPECT_EQ(logOf("PlayAfterCurrent"),
              (QStringList{"started Data\\SOUND\\Hega\\1.wav @0", "started Data\\SOUND\\Hega\\1-1.wav @2000"}));
    // After 800 ms the word narration has ended and slot 2 is empty again.
    advance(800);
    EXPECT_EQ(sound->playing(2), QString());
}

TEST_F(SoundOperationsTest, RequestsDuringAWaitAreDroppedNotQueued)
{
    PlayAfterCurrent(path("Data\\SOUND\\Hega\\1.wav"));
    // Three word labels clicked quickly while the letter plays.
    at(300, [&] { PlayAfterCurrent(path("Data\\SOUND\\Hega\\1-2.wav")); });
    // Requests made by handlers while a PlayAfterCurrent waits are logged as dropped at their own
    // times. None of them is played.
    at(400, [&] { PlayAfterCurrent(path("Data\\SOUND\\Hega\\1-3.wav")); });
    PlayAfterCurrent(path("Data\\SOUND\\Hega\\1-1.wav"));

    EXPECT_EQ(logOf("PlayAfterCurrent"),
              (QStringList{"started Data\\SOUND\\Hega\\1.wav @0", "dropped Data\\SOUND\\Hega\\1-2.wav @300",
                           "dropped Data\\SOUND\\Hega\\1-3.wav @400", "started Data\\SOUND\\Hega\\1-1.wav @2000"}));
    advance(10000);
    // Ten more seconds add no entries, so the dropped requests were never queued.
    EXPECT_EQ(logOf("PlayAfterCurrent").size(), 4); // nothing started later
    EXPECT_EQ(sound->playing(2), QString());
}

TEST_F(SoundOperationsTest, StopSoundDuringAWaitStartsTheWaitingFileAtOnce)
{
    PlayAfterCurrent(path("Data\\SOUND\\Hega\\1.wav"));
    // StopSound ends the narration at 500 ms, so the waiting call starts its file then rather than
    // at 2000 ms.
    at(500, [] { StopSound(); });
    PlayAfterCurrent(path("Data\\SOUND\\Hega\\1-1.wav"));

    EXPECT_EQ(clock.nowMs(), 500);
    EXPECT_EQ(sound->playing(2), file("Data/SOUND/Hega/1-1.wav"));
    EXPECT_EQ(logOf("PlayAfterCurrent").last(), QStringLiteral("started Data\\SOUND\\Hega\\1-1.wav @500"));
    // The StopSound entry has an empty path, hence the two spaces between the outcome and the
    // time.
    EXPECT_EQ(logOf("StopSound"), QStringList{"stopped  @500"});
}

TEST_F(SoundOperationsTest, PlaySoundDuringAWaitExtendsItAndLeavesTheNarrationPlaying)
{
    // The learner's recording, played back while the letter still plays.
    writeWav(QStringLiteral("rec.wav"), 3000);
    const QString recording = file("rec.wav");
    PlayAfterCurrent(path("Data\\SOUND\\Hega\\1.wav"));
    QString narrationAfterPlaySound, recordingAfterPlaySound;
    at(500, [&] {
        // The 3000 ms recording starts on slot 3 at 500 ms and slot 2 keeps playing. The waiting
        // call now waits for this recording too, so it starts at 500 + 3000 = 3500 ms.
        PlaySound(DataRoot + QStringLiteral("rec.wav"));
        narrationAfterPlaySound = sound->playing(2);
        recordingAfterPlaySound = sound->playing(3);
    });
    PlayAfterCurrent(path("Data\\SOUND\\Hega\\1-1.wav"));

    EXPECT_EQ(narrationAfterPlaySound, file("Data/SOUND/Hega/1.wav"));
    EXPECT_EQ(recordingAfterPlaySound, recording);
    EXPECT_EQ(clock.nowMs(), 3500); // the end of the playback, not of the narration
    EXPECT_EQ(sound->playing(2), file("Data/SOUND/Hega/1-1.wav"));
}

TEST_F(SoundOperationsTest, TheMusicOnSlotOneNeverHoldsUpNarration)
{
    LoadScreen(screen<frm_sndeffect>());
    ASSERT_EQ(sound->playing(1), file("Data/soundeffect/back.wav"));
    // An end of -1 marks a looping sound. The narrations below still time only against their own
    // lengths: the second one starts at 2000 ms.
    EXPECT_EQ(sound->endsAt(1), -1); // loops

    PlayAfterCurrent(path("Data\\SOUND\\Hega\\1.wav"));
    EXPECT_EQ(clock.nowMs(), 0);
    PlayAfterCurrent(path("Data\\SOUND\\Hega\\1-1.wav"));
    EXPECT_EQ(clock.nowMs(), 2000);
    // A minute later the music is still on slot 1, untouched by the narration calls.
    advance(60000);
    EXPECT_EQ(sound->playing(1), file("Data/soundeffect/back.wav"));
}

TEST_F(SoundOperationsTest, TheFirstOperationLoadsTheSoundHost)
{
    EXPECT_FALSE(screen<frm_sndeffect>().isLoaded());
    // Even a StopSound with nothing playing loads the sound host. The host stays hidden and starts
    // the music on slot 1.
    StopSound();
    EXPECT_TRUE(screen<frm_sndeffect>().isLoaded());
    EXPECT_FALSE(screen<frm_sndeffect>().isShown());
    EXPECT_EQ(sound->playing(1), file("Data/soundeffect/back.wav"));
}

TEST_F(SoundOperationsTest, ASecondLoadOfTheMainMenuDoesNotRestartTheMusic)
{
    Frm_Main& menu = screen<Frm_Main>();
    ShowScreen(menu);
    // Unloading and showing the menu again after 1234 ms must log no second music start and must
    // not initialise the device again.
    advance(1234);
    UnloadScreen(menu);
    ShowScreen(menu);
    EXPECT_EQ(logOf("Music"), QStringList{"started Data\\soundeffect\\back.wav @0"});
    EXPECT_EQ(sound->calls.filter(QStringLiteral("initialise")).size(), 1);
    EXPECT_EQ(sound->playing(1), file("Data/soundeffect/back.wav"));
}

// At start-up the music starts once the first screen is painted; work held for a screen
// that has gone meanwhile is dropped.
TEST_F(SoundOperationsTest, TheMusicWaitsForTheFirstPictureWhileItIsToCome)
{
    // With this tuning, music started by a load is held until the first picture is painted.
    InstallTuning(std::make_unique<CourseTuning>(true));
    LoadScreen(screen<frm_sndeffect>());
    UnloadScreen(screen<frm_sndeffect>());
    // Two loads happen before the first picture, with an unload between them. Only the work held
    // for the load still in place runs, which gives one log entry.
    LoadScreen(screen<frm_sndeffect>());
    EXPECT_EQ(sound->playing(1), QString());
    Tuning().firstPicturePainted();
    EXPECT_EQ(logOf("Music"), QStringList{"started Data\\soundeffect\\back.wav @0"}) << "once, for the load still on";

    UnloadScreen(screen<frm_sndeffect>());
    // Once the first picture has been painted, a new load starts the music straight away, making
    // the second entry.
    LoadScreen(screen<frm_sndeffect>()); // after the first picture: at once
    EXPECT_EQ(logOf("Music").size(), 2);
    InstallTuning(nullptr);
}

TEST_F(SoundOperationsTest, WithoutADeviceThereIsNoMusic)
{
    // The fake reports no device. No music is played or logged, and PlayAfterCurrent still returns
    // without advancing the clock.
    sound->noDevice = true;
    LoadScreen(screen<frm_sndeffect>());
    EXPECT_EQ(sound->playing(1), QString());
    EXPECT_TRUE(logOf("Music").isEmpty());
    PlayAfterCurrent(path("Data\\SOUND\\Hega\\1.wav")); // still returns
    EXPECT_EQ(clock.nowMs(), 0);
}

TEST_F(SoundOperationsTest, MissingFilesReturnAtOnce)
{
    // Missing files make neither call wait or set SoundBusy. Their log entries, checked below,
    // have an empty resolved path.
    PlayAfterCurrent(path("Data\\SOUND\\Hega\\99.wav"));
    PlaySound(path("Data\\SOUND\\Hega\\98.wav"));
    EXPECT_EQ(clock.nowMs(), 0);
    EXPECT_FALSE(SoundBusy);
    EXPECT_EQ(sound->playing(2), QString());
    EXPECT_EQ(sound->playing(3), QString());
    // Nothing plays, so the next request does not wait either.
    PlayAfterCurrent(path("Data\\SOUND\\Hega\\1.wav"));
    EXPECT_EQ(clock.nowMs(), 0);
    EXPECT_EQ(sound->playing(2), file("Data/SOUND/Hega/1.wav"));
    for (const SoundRequest& r : SoundLog::peek()) {
        if (r.path.endsWith(QStringLiteral("99.wav")) || r.path.endsWith(QStringLiteral("98.wav"))) {
            EXPECT_TRUE(r.resolved.isEmpty()) << qPrintable(r.path);
        }
    }
}

TEST_F(SoundOperationsTest, PathsAreFoundWhateverTheirLetterCase)
{
    // Resolution against the tree ignores letter case, so this spelling finds the file written as
    // Data/SOUND/Hega/1-1.wav.
    PlayAfterCurrent(path("DATA\\sound\\hega\\1-1.WAV"));
    EXPECT_EQ(sound->playing(2), file("Data/SOUND/Hega/1-1.wav"));
}

} // namespace
} // namespace course

namespace course {
namespace {

// The real device comes from a library that loads while the window opens: it is made at
// the first call, and a stand-in plays its part when it cannot be made.
TEST(DeferredSoundDeviceTest, MadeAtFirstUseOrReplacedByTheStandIn)
{
    VirtualScheduler clock;
    int made = 0, standIns = 0;
    FakeSoundDevice* standIn = nullptr;
    // The first factory counts its calls and always returns null. The second builds a
    // FakeSoundDevice and keeps a raw pointer to it so its calls can be read afterwards.
    DeferredSoundDevice device([&]() -> std::unique_ptr<SoundDevice> { ++made; return nullptr; },
                               [&]() -> std::unique_ptr<SoundDevice> {
                                   ++standIns;
                                   auto fake = std::make_unique<FakeSoundDevice>(clock);
                                   standIn = fake.get();
                                   return fake;
                               });
    // A shutdown before any other call runs neither factory.
    device.shutdown(); // nothing made yet: nothing to release, nothing made for it
    EXPECT_EQ(made + standIns, 0);

    // The first real call tries the first factory, gets null and falls back to the second. Later
    // calls reuse that device, so each factory runs exactly once.
    device.stop(SoundDevice::Narration);
    EXPECT_TRUE(device.initialise());
    device.start(SoundDevice::Narration, QStringLiteral("/x/1.wav"), false);
    EXPECT_FALSE(device.busy(SoundDevice::Narration));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(standIns, 1);
    ASSERT_TRUE(standIn);
    // The fallback's first recorded call is the stop that caused it to be made, on the narration
    // slot.
    EXPECT_EQ(standIn->calls.first(), QStringLiteral("stop 2"));
}

} // namespace
} // namespace course
