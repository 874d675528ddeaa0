// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up (content root, program folder, single instance), the splash, the intro film,
// help, exit and the main menu.
#include "support/TestPlatform.h"
#include "qt_printers.h"

#include "platform/MediaPlayerDevice.h"
#include "platform/Platform.h"
#include "shell/screens/EventScope.h"
#include "shell/frames/FrameScreens.h"
#include "shell/screens/Globals.h"
#include "shell/frames/MainMenu.h"
#include "shell/screens/Navigator.h"
#include "shell/frames/SingleInstance.h"
#include "platform/PrivateFolder.h"
#include "platform/audio/WavWriter.h"
#include "shell/sound/SoundEffects.h"
#include "shell/frames/StartUp.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace course {
namespace {

// --- content root and program folder

TEST(DataRootFor, OneSeparatorBetweenTheFolderAndArabic)
{
    // A folder with or without a trailing slash or backslash gets exactly one separator before
    // Arabic. The result ends in a backslash.
    const std::pair<const char*, const char*> rows[] = {
        {"/opt/course", "/opt/course/Arabic\\"},
        {"/opt/course/", "/opt/course/Arabic\\"},
        {"/", "/Arabic\\"},
        {"C:\\", "C:\\Arabic\\"},
    };
    for (const auto& [folder, root] : rows)
        EXPECT_EQ(DataRootFor(QString::fromLatin1(folder)), QString::fromLatin1(root)) << folder;
}

TEST(FindProgramFolder, ContentOptionExecutableFolderAndShareFolder)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString t = tmp.path();
    // One layout per case: a content tree, Arabic beside an executable, an install with bin and
    // share/arabic-course, and a bare bin folder.
    for (const char* d : {"tree/Arabic", "bin-beside/Arabic", "inst/bin", "inst/share/arabic-course/Arabic", "bare/bin"})
        ASSERT_TRUE(QDir().mkpath(t + '/' + QString::fromLatin1(d)));

    struct Row {
        const char* what;
        QString content, appDir, expected;
    };
    // Each row is expected to find the program folder in one of these layouts. When --content
    // names the Arabic folder itself, its parent is returned.
    const Row rows[] = {
        {"--content names the folder holding Arabic", t + "/tree", t + "/bare/bin", t + "/tree"},
        {"--content names Arabic itself", t + "/tree/Arabic", t + "/bare/bin", t + "/tree"},
        {"--content names Arabic with a trailing separator", t + "/tree/Arabic/", t + "/bare/bin", t + "/tree"},
        {"Arabic beside the executable", {}, t + "/bin-beside", t + "/bin-beside"},
        {"the install layout's share folder", {}, t + "/inst/bin", t + "/inst/share/arabic-course"},
        {"nothing anywhere: the executable's folder", {}, t + "/bare/bin", t + "/bare/bin"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(QDir::cleanPath(FindProgramFolder(row.content, row.appDir)), row.expected) << row.what;
}

// --- single instance

TEST(SingleInstance, ASecondCopyIsRefusedAndAStaleLockIsTakenOver)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString lockPath = tmp.filePath(QStringLiteral("run/course.lock"));
    QByteArray ownLock;
    {
        // While the first copy holds the lock, a second acquire on the same path fails. The file's
        // contents are saved to build a stale lock below.
        SingleInstance first(lockPath);
        ASSERT_TRUE(first.acquire());
        SingleInstance second(lockPath);
        EXPECT_FALSE(second.acquire());
        QFile f(lockPath);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ownLock = f.readAll();
    }
    // Destroying the first copy removes the lock file.
    EXPECT_FALSE(QFile::exists(lockPath)); // released with the first copy

    // The same lock as left behind by a copy that crashed: its process is gone.
    const pid_t child = fork();
    // A child that exits at once and is reaped gives a process id whose process is known to be
    // gone.
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    QByteArray stale = ownLock;
    // Only the text before the first newline is replaced, with the dead child's id. The lock then
    // looks as if a crashed copy left it, and acquire must take it over.
    stale.replace(0, stale.indexOf('\n'), QByteArray::number(qint64(child)));
    {
        QFile f(lockPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(stale);
    }
    SingleInstance afterCrash(lockPath);
    EXPECT_TRUE(afterCrash.acquire());
}

TEST(SingleInstance, ALockThatNoLiveCopyHoldsIsTakenOverWhateverIsInTheWay)
{
    QTemporaryDir tmp;
    const QString lockPath = tmp.filePath(QStringLiteral("course.lock"));
    const struct {
        const char* what;
        std::function<void()> make;
    } cases[] = {
        {"empty file", [&] { QFile f(lockPath); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }},
        {"garbage", [&] { QFile f(lockPath); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("\xff\x00garbage\n\n-1\n"); }},
        {"empty folder", [&] { ASSERT_TRUE(QDir().mkpath(lockPath)); }},
        {"folder with files", [&] { ASSERT_TRUE(QDir().mkpath(lockPath + "/inner")); }},
        {"dangling link", [&] { ASSERT_TRUE(QFile::link(tmp.filePath("nowhere"), lockPath)); }},
    };
    // Each case leaves something at the lock path that no live copy holds. acquire must replace it
    // with a real lock file, a second acquire must fail and releaseHeld must remove the file.
    for (const auto& c : cases) {
        c.make();
        {
            SingleInstance instance(lockPath);
            EXPECT_TRUE(instance.acquire()) << c.what;
            SingleInstance second(lockPath);
            EXPECT_FALSE(second.acquire()) << c.what << ": the lock was not really taken";
            EXPECT_TRUE(QFileInfo(lockPath).isFile()) << c.what;
            SingleInstance::releaseHeld(); // what every exit path does before it ends
            EXPECT_FALSE(QFileInfo::exists(lockPath)) << c.what;
        }
        // Even after the dangling-link case, the path must not be left as a link.
        EXPECT_FALSE(QFileInfo(lockPath).isSymLink()) << c.what;
    }
}

TEST(PrivateFolder, OnlyARealFolderOfThisUserClosedToOthers)
{
    QTemporaryDir tmp;
    const QString fresh = tmp.filePath("fresh");
    const QString open = tmp.filePath("open");
    const QString file = tmp.filePath("file");
    const QString link = tmp.filePath("link");
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_TRUE(QFile::setPermissions(open, QFileDevice::Permissions(0x7755)));
    { QFile f(file); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
    ASSERT_TRUE(QFile::link(open, link));
    // A new folder and an existing folder of this user are accepted and end up with mode 0700. A
    // plain file, a link to a folder and a path with a missing parent are refused.
    const struct {
        QString path;
        bool usable;
    } cases[] = {{fresh, true}, {open, true}, {file, false}, {link, false}, {tmp.filePath("no/parent"), false}};
    for (const auto& c : cases) {
        EXPECT_EQ(MakePrivateFolder(c.path), c.usable) << qPrintable(c.path);
        if (c.usable) {
            struct stat st {};
            // lstat examines a link itself rather than what it points to.
            ASSERT_EQ(::lstat(QFile::encodeName(c.path).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 0777, 0700u) << qPrintable(c.path);
        }
    }

    // The lock and the recording live in "<runtime folder>/arabic-course".
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    // XDG_RUNTIME_DIR is saved and restored around this part. ForgetPrivateFolder is called before
    // and after it, so the folder is worked out from the variable as it stands at each point.
    const QString runtime = tmp.filePath("runtime");
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    ForgetPrivateFolder();
    EXPECT_EQ(PrivateFolder(), runtime + "/arabic-course");
    EXPECT_EQ(SingleInstance::defaultLockPath(), runtime + "/arabic-course/arabic-course.lock");
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    ForgetPrivateFolder();
}

TEST(PrivateFolder, TheRecordingIsWrittenForItsOwnerAlone)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath("lettsave.wav");
    PcmSound sound;
    sound.sampleRate = 8000;
    sound.channels = 1;
    sound.samples = QByteArray(1600, '\0');
    ::umask(0022);
    // With umask 022 a newly created file would normally get 0644. The writer must still leave the
    // recording at 0600.
    ASSERT_TRUE(writeWav16(path, sound));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// --- screens

// The intro film's player, as the video screen sees it.
struct FilmLog {
    // "(never set)" tells a file that was never set apart from an empty path that the video screen
    // did set.
    QString file = QStringLiteral("(never set)");
    double length = 0; // seconds, for any file that is set
    int stops = 0;
    qint64 startedAt = 0;
};

// Position is the virtual time since setFile, in seconds, capped at length: with a length of 1.25,
// 1200 ms in gives 1.2. Duration is the length only while playing or after a stop.
class FakeFilm : public MediaPlayerDevice {
public:
    explicit FakeFilm(std::shared_ptr<FilmLog> log) : log_(std::move(log)) {}
    void setFile(const QString& path) override
    {
        log_->file = path;
        log_->startedAt = now();
        // An empty path means there is no film, so nothing plays.
        playing_ = !path.isEmpty();
    }
    double duration() const override { return playing_ || stopped_ ? log_->length : 0; }
    double position() const override
    {
        if (!playing_)
            return 0;
        return std::min(log_->length, (now() - log_->startedAt) / 1000.0);
    }
    void stop() override
    {
        ++log_->stops;
        playing_ = false;
        stopped_ = true;
    }

private:
    static qint64 now() { return platform().scheduler->nowMs(); }
    std::shared_ptr<FilmLog> log_;
    bool playing_ = false, stopped_ = false;
};

// Uses the mini tree. Every media player the platform makes is a FakeFilm that writes into the
// shared film log.
class FramesTest : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        useMiniTree();
        film = std::make_shared<FilmLog>();
        platform().makeMediaPlayer = [this] { return std::make_unique<FakeFilm>(film); };
    }
    static QString displayed()
    {
        Screen* s = Navigator::instance().displayed();
        return s ? s->name() : QStringLiteral("(none)");
    }
    static void key(Screen& s, int code)
    {
        EventScope scope;
        s.onKeyDown(code);
    }
    void touchRecording()
    {
        // Creates the recording and its folder with a few bytes, so the exit tests can check that
        // it gets deleted.
        QDir().mkpath(QFileInfo(recordingFile).absolutePath());
        QFile f(recordingFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
    }

    std::shared_ptr<FilmLog> film;
};

TEST_F(FramesTest, StartUpSetsTheContentRootAndShowsTheSplash)
{
    ResetGlobals();
    // Start-up then sets language mode 1 and a DataRoot of this folder plus "/Arabic\". It shows
    // the splash and unloads itself.
    frm_start::programFolder() = dir.path();
    ShowScreen(screen<frm_start>());
    EXPECT_EQ(LanguageMode, 1);
    EXPECT_EQ(DataRoot, dir.path() + QStringLiteral("/Arabic\\"));
    EXPECT_EQ(displayed(), QStringLiteral("frm_startup"));
    EXPECT_FALSE(screen<frm_start>().isLoaded());
    EXPECT_TRUE(screen<frm_startup>().skin().document); // about.skn of the mini tree
    EXPECT_EQ(screen<frm_startup>().skin().outlineElement, QStringLiteral("SkinFreeForm Object"));
}

TEST_F(FramesTest, TheSplashHandsOverSixSecondsAfterActivation)
{
    // The hand-over comes 6000 ms after ShowScreen, not 5750 ms after the clock started.
    advance(250); // time before the splash is shown does not count
    ShowScreen(screen<frm_startup>());
    advance(5999);
    EXPECT_EQ(displayed(), QStringLiteral("frm_startup"));
    advance(1);
    EXPECT_EQ(displayed(), QStringLiteral("Frm_video"));
    EXPECT_FALSE(screen<frm_startup>().isLoaded());
    EXPECT_EQ(film->file, QString()); // the mini tree has no film
}

TEST_F(FramesTest, WithoutAFilmTheMenuComesAtTheFirstTick)
{
    ShowScreen(screen<Frm_video>());
    advance(99);
    EXPECT_EQ(displayed(), QStringLiteral("Frm_video"));
    // The first tick, at 100 ms, finds no film, hands over to the menu and stops the player once.
    advance(1);
    EXPECT_EQ(displayed(), QStringLiteral("Frm_Main"));
    EXPECT_FALSE(screen<Frm_video>().isLoaded());
    EXPECT_EQ(film->stops, 1);
}

TEST_F(FramesTest, TheFilmHandsOverAtTheFirstTickAfterItEnds)
{
    writeFile(QStringLiteral("Data/intro.AVI"), "film");
    film->length = 1.25;
    ShowScreen(screen<Frm_video>());
    EXPECT_EQ(film->file, root() + QStringLiteral("/Data/intro.AVI"));
    // At 1200 ms the position is still below 1.25 s. The tick at 1300 ms finds the film at its end
    // and hands over.
    advance(1200);
    EXPECT_EQ(displayed(), QStringLiteral("Frm_video"));
    advance(100);
    EXPECT_EQ(displayed(), QStringLiteral("Frm_Main"));
    EXPECT_EQ(film->stops, 1);
}

TEST_F(FramesTest, EscapeDuringTheFilmGoesToTheMenuAndOtherKeysDoNothing)
{
    // The name's letter case differs from the previous test, and the film is still found.
    writeFile(QStringLiteral("Data/INTRO.avi"), "film");
    film->length = 60;
    Frm_video& video = screen<Frm_video>();
    ShowScreen(video);
    advance(1000);
    // None of these key codes leaves the film, stops the player or turns off the timer; only code
    // 27 does.
    for (int code : {13, 32, 65, 48, 112}) {
        key(video, code);
        EXPECT_EQ(displayed(), QStringLiteral("Frm_video")) << code;
    }
    EXPECT_EQ(film->stops, 0);
    EXPECT_TRUE(video.w(QStringLiteral("Timer1")).isEnabled());

    key(video, 27);
    EXPECT_EQ(displayed(), QStringLiteral("Frm_Main"));
    EXPECT_FALSE(video.isLoaded());
    EXPECT_EQ(film->stops, 1);
    // The screen is unloaded, so later time causes neither another stop nor a second hand-over.
    advance(120000);
    EXPECT_EQ(film->stops, 1); // no second hand-over from a late tick
    EXPECT_EQ(displayed(), QStringLiteral("Frm_Main"));
}

TEST_F(FramesTest, HelpIsModalOverTheSameMenu)
{
    struct Row {
        const char* what;
        std::function<void(frm_help&)> close;
    };
    const Row rows[] = {
        {"Escape", [](frm_help& h) { key(h, 27); }},
        {"click on the picture", [this](frm_help& h) { click(h, QStringLiteral("FXImage1")); }},
    };
    Frm_Main& menu = screen<Frm_Main>();
    ShowScreen(menu);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        frm_help& help = screen<frm_help>();
        // The tag and the disabled timer show afterwards whether the menu was reloaded, which
        // would lose the tag, or merely reactivated, which turns the timer back on.
        menu.w(QStringLiteral("AniGIF1")).tag = QStringLiteral("set at run time"); // gone if reloaded
        menu.w(QStringLiteral("Timer1")).setEnabled(false); // back on when activated again
        const qint64 opened = clock.nowMs();
        QString underneath, onTop;
        // At 400 ms help must be on top with the menu still loaded under it. At 900 ms the row's
        // way of closing runs.
        clock.startOnce(400, [&] {
            key(help, 13); // other keys leave it open
            onTop = displayed();
            underneath = menu.isLoaded() ? QStringLiteral("loaded") : QStringLiteral("unloaded");
        });
        clock.startOnce(900, [&] { row.close(help); });

        // click blocks until help closes, so 900 ms pass inside it. The menu is then the same
        // object, with its tag kept and its timer on again.
        click(menu, QStringLiteral("AniGIF1")); // returns when the help has gone

        EXPECT_EQ(clock.nowMs() - opened, 900);
        EXPECT_EQ(onTop, QStringLiteral("frm_help"));
        EXPECT_EQ(underneath, QStringLiteral("loaded"));
        EXPECT_FALSE(help.isLoaded());
        EXPECT_EQ(displayed(), QStringLiteral("Frm_Main"));
        EXPECT_EQ(Navigator::instance().existing(QStringLiteral("Frm_Main")), &menu);
        EXPECT_EQ(menu.w(QStringLiteral("AniGIF1")).tag, QStringLiteral("set at run time"));
        EXPECT_TRUE(menu.w(QStringLiteral("Timer1")).isEnabled());
    }
}

TEST_F(FramesTest, ExitEndsTheProgramFiveSecondsAfterButExitAndDeletesTheRecording)
{
    for (bool recorded : {true, false}) {
        SCOPED_TRACE(recorded ? "with a recording" : "without a recording");
        Navigator::instance().reset();
        // -1 marks that no exit has happened yet. The navigator is reset so each pass starts from
        // a fresh menu.
        exitCode = -1;
        if (recorded)
            touchRecording();
        Frm_Main& menu = screen<Frm_Main>();
        ShowScreen(menu);
        press(menu, QStringLiteral("ButExit"));
        EXPECT_EQ(displayed(), QStringLiteral("frm_about"));
        EXPECT_FALSE(menu.isLoaded());
        // ButExit shows frm_about and unloads the menu. The exit comes at exactly 5000 ms with
        // code 0, and only then is the recording deleted.
        advance(4999);
        EXPECT_EQ(exitCode, -1);
        EXPECT_EQ(QFile::exists(recordingFile), recorded);
        advance(1);
        EXPECT_EQ(exitCode, 0);
        EXPECT_FALSE(QFile::exists(recordingFile));
    }
}

TEST_F(FramesTest, ExitAlsoComesWhileAPlayAfterCurrentWaits)
{
    writeWav(QStringLiteral("Data/SOUND/Hega/long.wav"), 20000);
    touchRecording();
    Frm_Main& menu = screen<Frm_Main>();
    ShowScreen(menu);
    press(menu, QStringLiteral("ButExit"));
    PlayAfterCurrent(DataRoot + QStringLiteral("Data\\SOUND\\Hega\\long.wav"));
    bool waitingAtExit = false;
    qint64 exitAt = -1;
    // Only the first exit is recorded. Because this replacement returns instead of ending the
    // process, later calls are ignored.
    platform().exitProcess = [&](int code) {
        if (exitAt >= 0)
            return; // the real process is gone by now
        exitCode = code;
        waitingAtExit = SoundBusy;
        exitAt = clock.nowMs();
    };
    advance(100);
    {
        EventScope scope;
        // This call, made as a handler, waits for the 20000 ms file. The exit at 5000 ms must
        // still arrive during that wait, while SoundBusy is set.
        PlayAfterCurrent(DataRoot + QStringLiteral("Data\\SOUND\\Hega\\001.wav"));
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(exitAt, 5000);
    EXPECT_TRUE(waitingAtExit);
    EXPECT_FALSE(QFile::exists(recordingFile));
}

TEST_F(FramesTest, MainMenuRoutesLeadToScreensOfTheTableThatOpenWithTheirOwnFacts)
{
    QStringList buttons;
    // Each button appears once, and its target must be in the screen table. The screen must be
    // built with that entry's own facts record and must show.
    for (const auto& [button, target] : Frm_Main::destinations()) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_FALSE(buttons.contains(button)) << "one route per button";
        buttons << button;
        const ScreenTable& table = Navigator::screens();
        const auto entry = std::find_if(table.begin(), table.end(), [&](const ScreenEntry& e) { return e.facts->name == target; });
        ASSERT_NE(entry, table.end()) << "not in the program's screen table";
        // Sound and screens are reset before each target so nothing carries over from the one
        // before.
        StopSound();
        Navigator::instance().reset();
        Screen* s = Navigator::instance().screen(target);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(&s->facts(), entry->facts) << "made with another facts record";
        ShowScreen(*s);
        EXPECT_EQ(displayed(), target);
    }
}

TEST_F(FramesTest, MainMenuButtonsOpenTheirScreenAndLeaveNoMenuBehind)
{
    // Every destination is built (the screens test covers a name the program lacks).
    for (const auto& [button, target] : Frm_Main::destinations()) {
        SCOPED_TRACE(button.toStdString());
        // Sound, screens and SoundBusy are reset before each button, so every press starts from a
        // fresh menu.
        StopSound();
        Navigator::instance().reset();
        SoundBusy = false;
        Frm_Main& menu = screen<Frm_Main>();
        ShowScreen(menu);
        press(menu, button);
        ASSERT_TRUE(Navigator::hasFactory(target));
        EXPECT_EQ(displayed(), target);
        EXPECT_FALSE(menu.isLoaded());
    }
}

TEST_F(FramesTest, MainMenuIgnoresNamesThatAreNotExactlyItsButtons)
{
    Frm_Main& menu = screen<Frm_Main>();
    ShowScreen(menu);
    // Button names must match exactly. Another letter case, a trailing space, an empty name and
    // the animation's own name all do nothing.
    for (const char* name : {"buttest", "BUTEXIT", "ButExit ", "butcomputer", "ButComputer", "", "New Animation"}) {
        press(menu, QString::fromLatin1(name));
        EXPECT_EQ(displayed(), QStringLiteral("Frm_Main")) << name;
        EXPECT_TRUE(menu.isLoaded()) << name;
    }
}

TEST_F(FramesTest, MainMenuLoadsTheSoundHostAndReplaysItsAnimationEveryMinute)
{
    QImage frame(40, 40, QImage::Format_ARGB32);
    frame.fill(Qt::red);
    QDir().mkpath(root() + QStringLiteral("/Skn/main"));
    ASSERT_TRUE(frame.save(root() + QStringLiteral("/Skn/main/star.png")));
    // The skin has an animation of two 100 ms frames.
    writeFile(QStringLiteral("Skn/Main.skn"),
              "[Skin]\n[Button ButExit]\nRect=0,0,50,50\n"
              "[Animation New Animation]\nFrames=main/star.png, main/star.png\nInterval=100\nRect=10,10,40,40\n");
    Frm_Main& menu = screen<Frm_Main>();
    ShowScreen(menu);
    EXPECT_TRUE(screen<frm_sndeffect>().isLoaded());
    EXPECT_FALSE(screen<frm_sndeffect>().isShown());
    EXPECT_EQ(menu.skin().animation, QStringLiteral("New Animation"));
    EXPECT_EQ(menu.skin().animationStartMs, 0);
    advance(1000);
    // After 1000 ms the single 200 ms run has finished.
    EXPECT_FALSE(menu.skin().animationRunning(clock.nowMs())); // two frames of 100 ms, once
    advance(59000);
    EXPECT_EQ(menu.skin().animation, QStringLiteral("New Animation"));
    // At the minute mark the animation restarts, and its start time moves to 60000 ms.
    EXPECT_EQ(menu.skin().animationStartMs, 60000);
    EXPECT_TRUE(menu.skin().animationRunning(clock.nowMs()));
}

} // namespace
} // namespace course
