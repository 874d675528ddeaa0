// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding of the Arabic Windows code page 1256, in which the content's INI files are
// written. A fixed table of the 128 upper code points (all of them are assigned); a unit
// test checks it against glibc's iconv.
#include <QByteArray>
#include <QString>

namespace course {

// The Unicode character for one byte of code page 1256.
char16_t cp1256ToUnicode(unsigned char byte);

// The whole byte string decoded; NUL bytes become U+0000.
QString decodeCp1256(const QByteArray& bytes);

} // namespace course
