// SPDX-License-Identifier: GPL-3.0-or-later
// What the course keeps for the whole process: one clock that is always there, and one
// reset that puts everything back as at program start between tests.
#include "support/TestPlatform.h"
#include "qt_printers.h"

#include "platform/Platform.h"
#include "shell/content/IniFile.h"
#include "shell/frames/ProcessState.h"
#include "shell/frames/StartUp.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Repaint.h"
#include "shell/sound/VoiceRecorder.h"

#include <QLoggingCategory>

namespace course {
namespace {

TEST(ProcessClockTest, APlatformAlwaysHasAClock)
{
    const Platform fresh;
    ASSERT_NE(fresh.scheduler, nullptr);
    EXPECT_EQ(fresh.scheduler, &ProcessScheduler());
    const qint64 before = ProcessScheduler().nowMs();
    EXPECT_GE(before, 0);
}

TEST(ProcessClockTest, NowIsTheInstalledScheduler)
{
    VirtualScheduler clock;
    Scheduler* const saved = platform().scheduler;
    platform().scheduler = &clock;
    clock.advance(1234);
    EXPECT_EQ(NowMs(), 1234);
    platform().scheduler = saved;
}

// Warnings already given, the start-up choices, the handlers: nothing one test leaves
// behind reaches the next.
TEST(ProcessStateTest, TheResetForgetsWhatTheLastRunLeft)
{
    static QStringList warned;
    warned.clear();
    QLoggingCategory::setFilterRules("course.content.warning=true");
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& ctx, const QString& msg) {
        if (QByteArray(ctx.category) == "course.content")
            warned << msg;
    });
    const QString missing = QStringLiteral("/nowhere\\Arabic\\Data\\ResetWarns.ini");
    ReadIniString("a", "b", missing);
    ReadIniString("a", "b", missing); // told once
    frm_start::firstScreen() = QStringLiteral("Frm_Main");
    frm_start::programFolder() = QStringLiteral("/somewhere");
    SetRecordingPath(QStringLiteral("/somewhere/take.wav"));
    int repaints = 0;
    SetRepaintHandler([&repaints] { ++repaints; });
    SoundBusy = true;

    ResetProcessState();
    ReadIniString("a", "b", missing); // told again, as in a new run
    RequestRepaint();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    EXPECT_EQ(warned.size(), 2) << warned.join(" | ").toStdString();
    EXPECT_EQ(frm_start::firstScreen(), QStringLiteral("frm_startup"));
    EXPECT_EQ(frm_start::programFolder(), QString());
    EXPECT_NE(RecordingPath(), QStringLiteral("/somewhere/take.wav"));
    EXPECT_EQ(repaints, 0);
    EXPECT_FALSE(SoundBusy);
    EXPECT_EQ(platform().scheduler, &ProcessScheduler());
    ResetProcessState();
}

} // namespace
} // namespace course
