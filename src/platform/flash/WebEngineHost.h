// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web engine's shared parts, made when the first player is made and kept until the
// program ends: an off-the-record profile, the course: scheme and the request filter.
// Pages come and go with the players; Chromium's own start-up is paid only once.
#include <QString>

class QWebEngineProfile;

namespace course::flash {

class CourseScheme;

struct WebEngineHost {
    QWebEngineProfile* profile = nullptr;
    CourseScheme* scheme = nullptr;
    QString ruffleDir; // "" when Ruffle could not be installed
};

WebEngineHost& webEngineHost();

// The folder holding ruffle.js, at ../share/arabic-course/ruffle beside the program.
QString findRuffleDir();

} // namespace course::flash
