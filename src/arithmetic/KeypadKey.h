// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keypad keys of the arithmetic skins: elements whose name is a number.
#include <QString>
#include <optional>

namespace course {

// The key's number when the whole name is a plain decimal number ("7", "15"); nothing for
// every other name, including signs, fractions, blanks and names too long to be a key.
std::optional<int> KeypadKey(const QString& elementName);

} // namespace course
