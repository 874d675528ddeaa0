// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Logging.h"

// QtCriticalMsg as the default threshold keeps warnings (our diagnostics) off until a
// logging rule turns the category on.
Q_LOGGING_CATEGORY(lcContent, "course.content", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcSound, "course.sound", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcSkin, "course.skin", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcScreen, "course.screen", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcDriver, "course.driver", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcSongs, "course.songs", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcBench, "course.bench", QtCriticalMsg)
