// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key codes the screens compare with (Escape 27, Enter 13, digits 48-57...).
#include <QKeyEvent>

namespace course {

int vbKeyCode(const QKeyEvent& e);
// For the script driver: a key name ("Escape", "Enter", "5", "Backspace") to a Qt key.
int qtKeyForName(const QString& name);

} // namespace course
