// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key codes the screens compare with (Escape, Enter, digits 48-57...).
#include <QKeyEvent>

namespace course {

// The codes of the keys the screens name.
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;

int vbKeyCode(const QKeyEvent& e);
// For the script driver: a key name ("Escape", "Enter", "5", "Backspace") to a Qt key.
int qtKeyForName(const QString& name);

} // namespace course
