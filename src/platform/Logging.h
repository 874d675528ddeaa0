// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Diagnostics for content authors. Every category is off by default; switch them on with
// QT_LOGGING_RULES, e.g. QT_LOGGING_RULES="course.*=true". The child never sees them.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcContent) // "course.content": missing files, bad INI, pictures
Q_DECLARE_LOGGING_CATEGORY(lcSound)   // "course.sound": sound device, decoding, recorder
Q_DECLARE_LOGGING_CATEGORY(lcSkin)    // "course.skin": skin files
Q_DECLARE_LOGGING_CATEGORY(lcScreen)  // "course.screen": screen lifecycle, unknown buttons
Q_DECLARE_LOGGING_CATEGORY(lcDriver)  // "course.driver": the script driver
Q_DECLARE_LOGGING_CATEGORY(lcSongs)   // "course.songs": the songs' helper program
Q_DECLARE_LOGGING_CATEGORY(lcBench)   // "course.bench": first paint and hand-over times, for bench/
