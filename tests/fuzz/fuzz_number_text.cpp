// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers out of texts, as labels, typed answers and INI values give them.
#include "shell/content/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* text = reinterpret_cast<const char*>(data);
    for (const QString& s : {QString::fromUtf8(text, qsizetype(size)), QString::fromLatin1(text, qsizetype(size))}) {
        const double value = course::NumberFromText(s);
        const qint16 rounded = course::ToInt16(value);
        if (!std::isnan(value) && std::isfinite(value) && std::fabs(value) < 32000 && std::fabs(rounded - value) > 0.5)
            __builtin_trap(); // rounding moves a value by half a unit at most
        course::NumberToText(rounded);
    }
    return 0;
}
