// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Diagnostics of the songs' player: Ruffle missing, movies that cannot be read, what the
// page reports. Off by default; QT_LOGGING_RULES="course.flash=true" shows them.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFlash)
