// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The script driver's `dump`: loaded screens, the screen on display with its skin
// elements and widgets, the process-wide variables and the sound requests since the last
// dump, as JSON.
#include <QJsonObject>

namespace course {

QJsonObject DumpState();

} // namespace course
