// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading numbers out of texts (labels, typed answers, INI values) the one way the
// course does it everywhere.
#include <QString>
#include <QtGlobal>

namespace course {

// Blanks, tabs, CR and LF anywhere are ignored; then the longest leading number is taken:
// optional sign, digits, decimal point, exponent ("1.5e3"); "&H1F" hexadecimal and
// "&O17" octal. A text that does not begin with a number gives 0.
double NumberFromText(const QString& text);

// A number a child typed: as NumberFromText, with the digits of an Arabic keyboard
// (U+0660..U+0669, and the Persian forms U+06F0..U+06F9) read as the digits they are.
double NumberFromTypedText(const QString& text);

// Rounds to the nearest integer, an exact half to the even neighbour (2.5 -> 2,
// 3.5 -> 4), clamped to -32768..32767 (out-of-range values would otherwise overflow).
qint16 ToInt16(double value);

// ToInt16(NumberFromText(text)).
qint16 Int16FromText(const QString& text);

// Plain decimal text of an integer: no sign for positives, no leading zeros, no blanks.
QString NumberToText(qint64 value);

} // namespace course
