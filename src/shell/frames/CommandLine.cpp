// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frames/CommandLine.h"

#include "shell/screens/ContentCheck.h"
#include "shell/content/ContentPaths.h"
#include "shell/content/IniFile.h"
#include "shell/frames/StartUp.h"
#include "shell/screens/Globals.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace course {

namespace {
// Printed to stderr by IniGetTool whenever it gets other than exactly three positional arguments;
// it is the only place a terminal user sees the order FILE SECTION KEY.
constexpr const char* kIniGetUsage =
    "usage: arabic-course --ini-get FILE SECTION KEY\n"
    "  FILE     an INI file (code page 1256, as the course's data files)\n"
    "  SECTION  the section name, without brackets (letter case does not matter)\n"
    "  KEY      the key name inside that section (letter case does not matter)\n";
} // namespace

// The struct declares parser before the options, so it is already built when help and version are
// made by addHelpOption and addVersionOption; clock is the only option given a default, so
// value(clock) yields "real" when it is absent.
CommandLine::CommandLine()
    : content(QStringLiteral("content"), QStringLiteral("Folder holding the Arabic content tree (or Arabic itself)."), QStringLiteral("DIR")),
      script(QStringLiteral("script"), QStringLiteral("Run a driver script."), QStringLiteral("FILE")),
      clock(QStringLiteral("clock"), QStringLiteral("real (default) or virtual (with --script)."), QStringLiteral("KIND"), QStringLiteral("real")),
      mute(QStringLiteral("mute"), QStringLiteral("Use a silent sound device (no sound server needed).")),
      screen(QStringLiteral("screen"), QStringLiteral("Open this screen after start-up (development)."), QStringLiteral("NAME")),
      fullscreen(QStringLiteral("fullscreen"), QStringLiteral("Start in full screen (F11 toggles).")),
      iniGet(QStringLiteral("ini-get"),
             QStringLiteral("Print the value the course reads for KEY in SECTION of the INI file FILE: "
                            "--ini-get FILE SECTION KEY (three arguments, in that order).")),
      checkContent(QStringLiteral("check-content"), QStringLiteral("Check the content tree in DIR (default: the one the program would use) and exit.")),
      help(parser.addHelpOption()),
      version(parser.addVersionOption())
{
    parser.setApplicationDescription(QStringLiteral("A narrated Arabic course for young children."));
    // Only the eight options registered here are known to the parser; any other option given to a
    // terminal tool is rejected by process() later.
    parser.addOptions({content, script, clock, mute, screen, fullscreen, iniGet, checkContent});
    // One positional list serves both tools: --ini-get reads three entries as FILE SECTION KEY,
    // and --check-content uses at most the first one as DIR.
    parser.addPositionalArgument(QStringLiteral("ARGS"),
                                 QStringLiteral("--ini-get: FILE SECTION KEY; --check-content: [DIR]."),
                                 QStringLiteral("[ARGS...]"));
}

int IniGetTool(const QStringList& args)
{
    // The count is checked before anything global is touched, so a wrong call exits with 2 and
    // leaves DataRoot and the resolver as they were.
    if (args.size() != 3) {
        std::fputs(kIniGetUsage, stderr);
        return 2;
    }
    // The file is named as a file-system path; make its folder the content root so the
    // same resolver and cache serve it.
    const QFileInfo info(args[0]);
    // For a FILE of /tmp/x/lesson.ini this sets DataRoot to "/tmp/x/Arabic\\", so the folder
    // holding the file becomes the content root.
    DataRoot = info.absolutePath() + QStringLiteral("/Arabic\\");
    contentResolver().setDataRoot(DataRoot);
    contentResolver().setAllowedOutside(info.absoluteFilePath());
    // The value is printed with a line end even when the key is not found, and the tool still
    // returns 0 in that case.
    QTextStream(stdout) << ReadIniString(args[1], args[2], info.absoluteFilePath()) << Qt::endl;
    return 0;
}

std::optional<int> RunTerminalTool(int argc, char** argv, const QString& version)
{
    QStringList args;
    // Arguments are decoded with the local 8-bit encoding, as the terminal passed them.
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    CommandLine cli;
    // A first look only: options meant for Qt's GUI (-platform, -style) are not ours and
    // are checked once the GUI has taken them out.
    cli.parser.parse(args);
    // Only these four options mean a terminal tool; for instance, --script alone gets nullopt and
    // the program goes on to open its window.
    const bool tool = cli.parser.isSet(cli.help) || cli.parser.isSet(cli.version) || cli.parser.isSet(cli.iniGet)
                      || cli.parser.isSet(cli.checkContent);
    if (!tool)
        return std::nullopt;

    // A core application needs no display; it is created only on this branch and destroyed when
    // the function returns.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("arabic-course"));
    QCoreApplication::setApplicationVersion(version);
    // Unlike parse() above, process() prints and ends the process for --help, --version and option
    // errors, so the lines after it run only for --ini-get or --check-content.
    cli.parser.process(app); // --help, --version and unknown options end here
    // When both tools are asked for, --ini-get wins.
    if (cli.parser.isSet(cli.iniGet))
        return IniGetTool(cli.parser.positionalArguments());
    const QStringList pos = cli.parser.positionalArguments();
    QTextStream out(stdout);
    // Without a positional DIR, the folder is found the way start-up does, from --content and the
    // executable's folder; further positionals are ignored, and runContentCheck's result becomes
    // the exit code.
    return runContentCheck(pos.isEmpty() ? FindProgramFolder(cli.parser.value(cli.content), QCoreApplication::applicationDirPath())
                                         : pos.first(),
                           out);
}

} // namespace course
