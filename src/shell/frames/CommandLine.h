// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's command line. The tools that open no window (--help, --version, --ini-get,
// --check-content) run before any GUI object exists, so they work in a terminal with no
// display and no sound server.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <optional>

namespace course {

struct CommandLine {
    CommandLine();

    QCommandLineParser parser;
    QCommandLineOption content, script, clock, mute, screen, fullscreen, iniGet, checkContent;
    QCommandLineOption help, version;
};

// Runs a terminal tool when the command line asks for one and returns its exit code;
// nullopt when the program should go on to open its window.
std::optional<int> RunTerminalTool(int argc, char** argv, const QString& version);

// --ini-get FILE SECTION KEY: prints what the course reads there; 2 with a usage line
// when the arguments are not exactly those three.
int IniGetTool(const QStringList& args);

} // namespace course
