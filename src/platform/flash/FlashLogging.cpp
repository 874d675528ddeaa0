// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlashLogging.h"

// By default only critical messages show; warnings and info need a logging rule.
Q_LOGGING_CATEGORY(lcFlash, "course.flash", QtCriticalMsg)
