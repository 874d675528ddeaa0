// SPDX-License-Identifier: GPL-3.0-or-later
// Press-to-painted time of a screen hand-over: the main menu of the mini content tree on
// the stage (offscreen, 800 x 600), a mouse press and release on a skin button that opens
// another screen, until a grab of the window has painted the new screen. Target: 16 ms,
// one frame.
#include "platform/FakeSoundDevice.h"
#include "platform/Platform.h"
#include "platform/VirtualScheduler.h"
#include "shell/content/ContentPaths.h"
#include "shell/screens/EventScope.h"
#include "shell/screens/Globals.h"
#include "shell/frames/MainMenu.h"
#include "shell/screens/Navigator.h"
#include "program/CourseScreens.h"
#include "shell/screens/Repaint.h"
#include "shell/sound/SoundEffects.h"
#include "shell/stage/Stage.h"
#include "shell/sound/VoiceRecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#ifndef COURSE_SOURCE_DIR
// Without a build-supplied source directory, the default content tree is ./tests/fixtures/mini,
// relative to the working directory.
#define COURSE_SOURCE_DIR "."
#endif

using namespace course;

namespace {

// Maps a point in the stage's design coordinates to window and global positions, then sends a
// move, a press and a release. sendEvent delivers each event at once rather than queueing it, so
// whatever the stage does on the release has run before click returns.
void click(Stage& stage, const QPointF& designPos)
{
    const QPointF p = stage.toWindow(designPos);
    const QPointF g = stage.mapToGlobal(p);
    QMouseEvent move(QEvent::MouseMove, p, g, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QMouseEvent down(QEvent::MouseButtonPress, p, g, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, p, g, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&stage, &move);
    QCoreApplication::sendEvent(&stage, &down);
    QCoreApplication::sendEvent(&stage, &up);
}

// Takes a copy, sorts it and picks the element at index p times the size, clamped to the last one.
// With 100 samples, p = 0.5 gives index 50, 0.9 gives 90, and 1.0 gives 100, clamped to 99, the
// maximum. The vector must not be empty; main skips buttons with no samples.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

} // namespace

int main(int argc, char** argv)
{
    // The platform plugin is chosen when QApplication is constructed, so the variable must be set
    // before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseCourse();
    // A first argument replaces the default content tree.
    const QString tree = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(COURSE_SOURCE_DIR "/tests/fixtures/mini");
    QTemporaryDir runtime;

    // A silent run on the simulated clock: no timer fires unless the clock is moved.
    VirtualScheduler clock;
    FakeSoundDevice sound(clock);
    Platform& pf = platform();
    pf.scheduler = &clock;
    pf.sound = &sound;
    // Asking to end the process does nothing, so a screen that does so leaves the benchmark
    // running.
    pf.exitProcess = [](int) {};
    LanguageMode = 1;
    // The root ends in a backslash because screens append data paths written with backslashes to
    // it, e.g. DataRoot + "Data\\SOUND\\...".
    DataRoot = tree + QStringLiteral("/Arabic\\");
    contentResolver().setDataRoot(DataRoot);
    SetRecordingPath(runtime.filePath(QStringLiteral("lettsave.wav")));
    // The recording file lies in a temporary directory outside the content tree, so the resolver
    // is told to accept it.
    contentResolver().setAllowedOutside(RecordingPath());

    Stage stage;
    stage.resize(800, 600);
    // Repaint requests and display changes both only schedule an update of the stage.
    SetRepaintHandler([&stage] { stage.update(); });
    Navigator& nav = Navigator::instance();
    nav.onDisplayChanged = [&stage] { stage.update(); };
    stage.show();

    // The same menu screen is shown again at the start of every run.
    Frm_Main& menu = screen<Frm_Main>();
    std::printf("Screen hand-over, press to painted, %s, offscreen %d x %d\n", qPrintable(tree), stage.width(),
                stage.height());
    bool anyMissed = false;
    // Only three of the menu's destinations are timed, and only those with a registered screen
    // factory.
    for (const auto& [button, target] : Frm_Main::destinations()) {
        if (button != QLatin1String("ButExit") && button != QLatin1String("ButAlpha") && button != QLatin1String("ButWord"))
            continue;
        if (!Navigator::hasFactory(target))
            continue;
        std::vector<double> ms;
        // 120 runs per button, of which the first 20 are dropped, leaving 100 samples.
        for (int i = 0; i < 120; ++i) {
            {
                EventScope scope;
                ShowScreen(menu);
                StopSound();
            }
            // A skin without a document or without this button ends the runs for this button.
            const SkinElement* e = menu.skin().document ? menu.skin().document->element(button) : nullptr;
            if (!e) {
                std::printf("  %s: the menu's skin has no such button\n", qPrintable(button));
                break;
            }
            // This grab settles the menu's paint, so the timed grab below counts only the
            // hand-over and the new screen's paint.
            stage.grab(); // the menu is painted before the clock starts
            QElapsedTimer t;
            t.start();
            click(stage, QRectF(e->rect).center());
            const QPixmap shown = stage.grab();
            const double elapsed = double(t.nsecsElapsed()) / 1e6;
            // A wrong or missing screen ends this button's runs. If that happens within the first
            // 20 runs, nothing has been collected and the button is skipped.
            if (!nav.displayed() || nav.displayed()->name() != target || shown.isNull()) {
                std::printf("  %s: %s was not displayed\n", qPrintable(button), qPrintable(target));
                break;
            }
            if (i >= 20) // the first visits load pictures and fonts
                ms.push_back(elapsed);
            // The target is unloaded after each run, so every timed press meets it unloaded, as
            // the first one did.
            EventScope scope;
            if (Screen* s = nav.existing(target))
                UnloadScreen(*s);
        }
        if (ms.empty())
            continue;
        const double median = percentile(ms, 0.5), p90 = percentile(ms, 0.9), worst = percentile(ms, 1.0);
        // The target counts as missed if any measured button's p90 exceeds 16 ms.
        anyMissed = anyMissed || p90 > 16;
        std::printf("  %-9s -> %-10s median %6.2f ms   p90 %6.2f ms   worst %6.2f ms   (%zu runs)\n",
                    qPrintable(button), qPrintable(target), median, p90, worst, ms.size());
    }
    std::printf("  target 16 ms (p90): %s\n", anyMissed ? "MISSED" : "met");
    nav.reset();
    EventScope::flush();
    // A default Platform no longer points at the local clock and sound device, which are destroyed
    // when main returns.
    platform() = Platform{};
    return 0;
}
