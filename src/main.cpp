// SPDX-License-Identifier: GPL-3.0-or-later
// arabic-course: a narrated Arabic course for young children.
#include "platform/FreedMemory.h"
#include "platform/FakeSoundDevice.h"
#include "platform/Platform.h"
#include "platform/QtScheduler.h"
#include "platform/VirtualScheduler.h"
#include "shell/stage/ArabicText.h"
#include "shell/content/ContentPaths.h"
#include "shell/screens/EventScope.h"
#include "shell/screens/Globals.h"
#include "shell/content/IniFile.h"
#include "shell/content/Picture.h"
#include "platform/Logging.h"
#include "shell/screens/Navigator.h"
#include "shell/screens/Repaint.h"
#include "shell/screens/StartupTuning.h"
#include "shell/driver/ScriptDriver.h"
#include "shell/frames/ProcessEnd.h"
#include "shell/frames/CommandLine.h"
#include "shell/frames/ContentWatch.h"
#include "shell/frames/ShowRequests.h"
#include "shell/frames/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "platform/WindowSystem.h"
#include "shell/stage/CourseTuning.h"
#include "shell/stage/Stage.h"
#include "shell/frames/FrameScreens.h"
#include "shell/frames/StartUp.h"
#include "program/CourseScreens.h"

#include "platform/DeferredSoundDevice.h"
#include "platform/FakeWaveRecorder.h"
#include "platform/NullMediaPlayerDevice.h"
#include "platform/MediaLibrary.h"
#include "platform/SongsProcessPlayer.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>

using namespace course;

namespace {

[[noreturn]] void endProcess(int code)
{
    // Ends at once, even from inside a nested wait: no further handler may run. The
    // recording and the lock go first (_exit skips every destructor).
    CleanUpBeforeExit();
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(code);
}

} // namespace

int main(int argc, char** argv)
{
    UseCourse();
    if (const std::optional<int> code = RunTerminalTool(argc, argv, QStringLiteral(COURSE_VERSION)))
        return *code;
    ReturnLargeBlocksWhenFreed();
    ChooseWindowSystem();
    auto opening = std::make_unique<OpeningWindowSystem>();
    QApplication app(argc, argv);
    opening.reset();
    QApplication::setApplicationName(QStringLiteral("arabic-course"));
    QApplication::setApplicationVersion(QStringLiteral(COURSE_VERSION));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // The launcher entry names the icon; the window falls back on the copy inside the program
    // (set once the first screen shows).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.arabiccourse.ArabicCourse"));

    CommandLine cl;
    QCommandLineParser& cli = cl.parser;
    cli.process(app);
    const QCommandLineOption &contentOpt = cl.content, &scriptOpt = cl.script, &clockOpt = cl.clock,
                             &muteOpt = cl.mute, &screenOpt = cl.screen, &fullOpt = cl.fullscreen;

    const QString programFolder = FindProgramFolder(cli.value(contentOpt), QApplication::applicationDirPath());
    const QStringList lookedIn = ContentSearchFolders(cli.value(contentOpt), QApplication::applicationDirPath());
    const bool contentFound = HoldsContentTree(programFolder);
    if (!contentFound) {
        // The child gets the program's own notice; whoever started it reads where it looked.
        std::fprintf(stderr, "arabic-course: no course content (an Arabic folder) found in %s\n",
                     qPrintable(lookedIn.join(QStringLiteral(" or "))));
    }

    CatchTerminationSignals();
    SingleInstance instance;
    if (!instance.acquire()) {
        // Another copy runs: it comes to the front instead, and this one leaves before
        // showing anything.
        ShowRequests::ask();
        return 0;
    }
    // Whatever an earlier run could not delete (it was killed, the power went) goes now,
    // before any child can press "play".
    RemoveRecordings();
    CleanUpWhenTheDisplayGoes(CleanUpBeforeExit);
    // Asked to stop (logout, Ctrl+C): the same way out as the exit screen's. Caught since
    // before the lock was ours, so a stop during start-up leaves nothing behind either.
    HandleTerminationSignals([](int signal) {
        if (platform().exitProcess)
            platform().exitProcess(128 + signal);
        else
            endProcess(128 + signal);
    });

    InstallFontSubstitutions();
    // Pictures keep only the detail this computer's largest screen can show of the 800 x 600
    // design; with no screen known, a full screen's.
    if (const double enlargement = LargestEnlargementOnScreens(QSize(800, 600)); enlargement > 0)
        SetPictureDetail(enlargement);

    const bool scripted = cli.isSet(scriptOpt);
    const bool virtualClock = cli.value(clockOpt) == QLatin1String("virtual") && scripted;
    const bool mute = cli.isSet(muteOpt) || virtualClock;
    if (cli.isSet(screenOpt)) {
        if (Navigator::hasFactory(cli.value(screenOpt)))
            frm_start::firstScreen() = cli.value(screenOpt);
        else
            std::fprintf(stderr, "no screen %s in this program; starting as usual\n", qPrintable(cli.value(screenOpt)));
    }
    // What can come a moment later (the menu's music, the window icon) waits for the first
    // picture. On the simulated clock everything runs in order, as the tests expect.
    InstallTuning(std::make_unique<CourseTuning>(!virtualClock));
    // The splash leads to the film: its media library loads while the splash shows. Any
    // other first screen paints first.
    if (!mute) {
        if (frm_start::firstScreen() == QLatin1String(frm_startup::kName))
            PreloadMediaLibrary();
        else
            Tuning().afterFirstPicture([] { PreloadMediaLibrary(); });
    }
    std::unique_ptr<Scheduler> scheduler;
    VirtualScheduler* virt = nullptr;
    if (virtualClock) {
        auto v = std::make_unique<VirtualScheduler>();
        virt = v.get();
        scheduler = std::move(v);
    } else {
        scheduler = std::make_unique<QtScheduler>();
    }
    Platform& pf = platform();
    pf.scheduler = scheduler.get();

    // Made on first use, with the media library.
    std::unique_ptr<SoundDevice> sound;
    if (!mute) {
        sound = std::make_unique<DeferredSoundDevice>(
            []() -> std::unique_ptr<SoundDevice> {
                const MediaFactories* media = MediaLibrary();
                return media ? media->makeSoundDevice() : nullptr;
            },
            [&scheduler]() -> std::unique_ptr<SoundDevice> { return std::make_unique<FakeSoundDevice>(*scheduler); });
        pf.makeRecorder = []() -> std::unique_ptr<WaveRecorder> {
            if (const MediaFactories* media = MediaLibrary())
                return media->makeRecorder();
            return std::make_unique<FakeWaveRecorder>();
        };
    } else {
        sound = std::make_unique<FakeSoundDevice>(*scheduler);
        pf.makeRecorder = [] { return std::make_unique<FakeWaveRecorder>(); };
    }
    pf.sound = sound.get();
    // --mute silences the film but still shows it; the simulated clock has no real film.
    if (!virtualClock)
        pf.makeMediaPlayer = [mute]() -> std::unique_ptr<MediaPlayerDevice> {
            if (const MediaFactories* media = MediaLibrary())
                return media->makeMediaPlayer(!mute);
            return std::make_unique<NullMediaPlayerDevice>();
        };
    // The songs play in a program of their own, started only while their screen is loaded.
    pf.makeFlashPlayer = [mute] { return std::make_unique<SongsProcessPlayer>(SongsProcessPlayer::findProgram(), mute); };
    pf.exitProcess = [&sound](int code) {
        if (sound)
            sound->shutdown();
        endProcess(code);
    };

    Stage stage;
    SetRepaintHandler([&stage] {
        stage.showChanges();
        stage.syncDeviceViews();
    });
    Navigator::instance().onDisplayChanged = [&stage] {
        stage.showAll();
        stage.syncDeviceViews();
        if (Screen* shown = Navigator::instance().displayed())
            Tuning().screenShown(*shown);
    };
    Tuning().afterFirstPicture([] {
        // Drawn from the SVG at build time, and read as the content's pictures are: QIcon's
        // own reading would load every image plugin installed to guess the format.
        QIcon icon;
        for (int size : {16, 32, 48, 64})
            if (Picture png = DecodePictureFile(QStringLiteral(":/course/window-icon/%1.png").arg(size)))
                icon.addPixmap(QPixmap::fromImage(png->frames.front()));
        QApplication::setWindowIcon(icon);
    });
    frm_start::programFolder() = programFolder;
    if (cli.isSet(fullOpt))
        stage.showFullScreen();
    else
        stage.show();
    ShowRequests showRequests;
    showRequests.listen([&stage] { stage.bringToFront(); });

    // The content may go (a disc ejected) or be missing from the start; the course waits
    // for it on its own notice and opens the main menu when it is back.
    ContentWatch contentWatch(*scheduler, lookedIn);
    contentWatch.onGone = [&stage, &contentWatch] {
        LeaveForMissingContent();
        stage.contentMissing(contentWatch.lookedIn());
    };
    contentWatch.onBack = [&stage](const QString& folder) {
        stage.contentBack();
        ReturnFromMissingContent(folder);
    };
    contentWatch.start(contentFound ? programFolder : QString());
    if (!contentFound)
        stage.contentMissing(lookedIn);

    std::unique_ptr<ScriptDriver> driver;
    if (scripted) {
        QFile f(cli.value(scriptOpt));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "cannot read script %s\n", qPrintable(cli.value(scriptOpt)));
            return 2;
        }
        driver = std::make_unique<ScriptDriver>(stage, QString::fromUtf8(f.readAll()).split('\n'));
        driver->onQuit = [&pf](int code) { pf.exitProcess(code); };
    }

    // Start-up runs once the event loop is up, so nested waits behave as in any handler.
    QTimer::singleShot(0, [&] {
        if (contentFound) {
            EventScope scope;
            ShowScreen(*Navigator::instance().screen(QString::fromLatin1(frm_start::kName)));
        }
        if (driver)
            driver->start();
        if (virt) {
            // Run the simulated clock from one due timer to the next until the script ends.
            auto* pump = new QTimer(&app);
            pump->setInterval(0);
            QObject::connect(pump, &QTimer::timeout, [virt, pump, &driver] {
                for (int i = 0; i < 64; ++i) {
                    const qint64 due = virt->nextDue();
                    if (due < 0 || driver->finished()) {
                        pump->stop();
                        // A script that ends without `quit` would otherwise leave the
                        // program idling on a clock that no longer moves.
                        platform().exitProcess(driver->errors() ? 3 : 0);
                        return;
                    }
                    virt->advanceTo(due);
                }
            });
            pump->start();
        }
    });
    const int code = app.exec();
    if (sound)
        sound->shutdown();
    endProcess(code);
}
