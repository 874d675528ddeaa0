// arabic-course: a narrated Arabic course for young children.
#include "platform/FakeSoundDevice.h"
#include "platform/Platform.h"
#include "platform/QtScheduler.h"
#include "platform/VirtualScheduler.h"
#include "shell/stage/ArabicText.h"
#include "shell/content/ContentPaths.h"
#include "shell/screens/EventScope.h"
#include "shell/screens/Globals.h"
#include "shell/content/IniFile.h"
#include "platform/Logging.h"
#include "shell/screens/Navigator.h"
#include "shell/screens/Repaint.h"
#include "shell/driver/ScriptDriver.h"
#include "shell/frames/ProcessEnd.h"
#include "shell/frames/SingleInstance.h"
#include "platform/TerminationSignals.h"
#include "shell/stage/Stage.h"
#include "shell/frames/StartUp.h"

#if __has_include("platform/QtSoundDevice.h")
#include "platform/QtSoundDevice.h"
#define COURSE_HAVE_QT_SOUND 1
#endif
#if __has_include("platform/QtWaveRecorder.h")
#include "platform/QtWaveRecorder.h"
#define COURSE_HAVE_QT_RECORDER 1
#endif
#if __has_include("platform/FakeWaveRecorder.h")
#include "platform/FakeWaveRecorder.h"
#define COURSE_HAVE_FAKE_RECORDER 1
#endif
#if __has_include("platform/QtMediaPlayerDevice.h")
#include "platform/QtMediaPlayerDevice.h"
#define COURSE_HAVE_QT_MEDIA 1
#endif
#if __has_include("shell/content/ContentCheck.h")
#include "shell/content/ContentCheck.h"
#define COURSE_HAVE_CONTENT_CHECK 1
#endif
#ifdef COURSE_HAVE_FLASH
#include "platform/flash/RuffleFlash.h"
#endif

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>
#include <cstdio>
#include <memory>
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

int iniGet(const QStringList& args)
{
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: arabic-course --ini-get FILE SECTION KEY\n");
        return 2;
    }
    // The file is named as a file-system path; make its folder the content root so the
    // same resolver and cache serve it.
    const QFileInfo info(args[0]);
    DataRoot = info.absolutePath() + QStringLiteral("/Arabic\\");
    contentResolver().setDataRoot(DataRoot);
    contentResolver().setAllowedOutside(info.absoluteFilePath());
    QTextStream(stdout) << ReadIniString(args[1], args[2], info.absoluteFilePath()) << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef COURSE_HAVE_FLASH
    prepareFlashBeforeApplication();
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("arabic-course"));
    QApplication::setLayoutDirection(Qt::RightToLeft);

    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("A narrated Arabic course for young children."));
    cli.addHelpOption();
    const QCommandLineOption contentOpt(QStringLiteral("content"), QStringLiteral("Folder holding the Arabic content tree."), QStringLiteral("DIR"));
    const QCommandLineOption scriptOpt(QStringLiteral("script"), QStringLiteral("Run a driver script."), QStringLiteral("FILE"));
    const QCommandLineOption clockOpt(QStringLiteral("clock"), QStringLiteral("real (default) or virtual."), QStringLiteral("KIND"), QStringLiteral("real"));
    const QCommandLineOption muteOpt(QStringLiteral("mute"), QStringLiteral("Use a silent sound device."));
    const QCommandLineOption screenOpt(QStringLiteral("screen"), QStringLiteral("Open this screen after start-up (development)."), QStringLiteral("NAME"));
    const QCommandLineOption fullOpt(QStringLiteral("fullscreen"), QStringLiteral("Start in full screen (F11 toggles)."));
    const QCommandLineOption iniOpt(QStringLiteral("ini-get"), QStringLiteral("Print ReadIniString(SECTION, KEY) of FILE."));
    const QCommandLineOption checkOpt(QStringLiteral("check-content"), QStringLiteral("Check the content tree [DIR] and exit."));
    cli.addOptions({contentOpt, scriptOpt, clockOpt, muteOpt, screenOpt, fullOpt, iniOpt, checkOpt});
    cli.process(app);

    if (cli.isSet(iniOpt))
        return iniGet(cli.positionalArguments());

    const QString programFolder = FindProgramFolder(cli.value(contentOpt), QApplication::applicationDirPath());
    if (cli.isSet(checkOpt)) {
#ifdef COURSE_HAVE_CONTENT_CHECK
        const QStringList pos = cli.positionalArguments();
        QTextStream out(stdout);
        return runContentCheck(pos.isEmpty() ? programFolder : pos.first(), out);
#else
        std::fprintf(stderr, "the content checker is not part of this build\n");
        return 2;
#endif
    }

    SingleInstance instance;
    if (!instance.acquire())
        return 0; // another copy runs: leave before showing anything

    InstallFontSubstitutions();

    const bool scripted = cli.isSet(scriptOpt);
    const bool virtualClock = cli.value(clockOpt) == QLatin1String("virtual") && scripted;
    const bool mute = cli.isSet(muteOpt) || virtualClock;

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

    std::unique_ptr<SoundDevice> sound;
#ifdef COURSE_HAVE_QT_SOUND
    if (!mute)
        sound = std::make_unique<QtSoundDevice>();
#endif
    if (!sound)
        sound = std::make_unique<FakeSoundDevice>(*scheduler);
    pf.sound = sound.get();
#ifdef COURSE_HAVE_QT_RECORDER
    if (!mute)
        pf.makeRecorder = [] { return std::make_unique<QtWaveRecorder>(); };
#endif
#ifdef COURSE_HAVE_FAKE_RECORDER
    if (!pf.makeRecorder)
        pf.makeRecorder = [] { return std::make_unique<FakeWaveRecorder>(); };
#endif
#ifdef COURSE_HAVE_QT_MEDIA
    if (!mute)
        pf.makeMediaPlayer = [] { return std::make_unique<QtMediaPlayerDevice>(); };
#endif
#ifdef COURSE_HAVE_FLASH
    pf.makeFlashPlayer = [] { return makeRuffleFlashPlayer(); };
#endif
    pf.exitProcess = [&sound](int code) {
        if (sound)
            sound->shutdown();
        endProcess(code);
    };
    // Asked to stop (logout, Ctrl+C): the same way out as the exit screen's.
    HandleTerminationSignals([&pf](int signal) { pf.exitProcess(128 + signal); });

    Stage stage;
    SetRepaintHandler([&stage] {
        stage.update();
        stage.syncDeviceViews();
    });
    Navigator::instance().onDisplayChanged = [&stage] {
        stage.update();
        stage.syncDeviceViews();
    };
    if (cli.isSet(fullOpt))
        stage.showFullScreen();
    else
        stage.show();

    frm_start::programFolder() = programFolder;
    if (cli.isSet(screenOpt)) {
        if (Navigator::hasFactory(cli.value(screenOpt)))
            frm_start::firstScreen() = cli.value(screenOpt);
        else
            std::fprintf(stderr, "no screen %s in this program; starting as usual\n", qPrintable(cli.value(screenOpt)));
    }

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
        {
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
