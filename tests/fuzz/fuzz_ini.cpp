// SPDX-License-Identifier: GPL-3.0-or-later
// INI parsing and lookups on arbitrary bytes.
#include "shell/content/IniFile.h"
#include "shell/content/NumberText.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const course::IniDocument doc = course::IniDocument::parse(bytes);
    int looked = 0;
    for (const course::IniSection& s : doc.sections) {
        if (++looked > 64)
            break; // lookups scan the sections: a few are enough
        for (const course::IniEntry& e : s.entries) {
            if (e.value.size() > 299)
                __builtin_trap(); // values are cut at 299 characters
            course::Int16FromText(doc.value(s.name.toUpper(), e.key.toLower()));
        }
    }
    return 0;
}
