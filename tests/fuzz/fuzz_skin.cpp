// SPDX-License-Identifier: GPL-3.0-or-later
// Skin files: parsing and hit testing on whatever the file says.
#include "shell/content/SkinFile.h"

#include "InputFile.h"

#include <climits>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = writeInputFile("fuzz.skn", data, size);
    if (path.isEmpty())
        return 0;
    QString error;
    QStringList warnings;
    const auto doc = course::parseSkinFile(path, &error, &warnings);
    if (!doc)
        return 0;
    const QPoint probes[] = {{0, 0}, {400, 300}, {-1, -1}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    for (const QPoint& p : probes)
        doc->buttonAt(p);
    for (const course::SkinElement& e : doc->elements)
        if (e.rect.left() < -course::kSkinCoordinateLimit || e.rect.width() > course::kSkinCoordinateLimit)
            __builtin_trap(); // coordinates are clamped while parsing
    return 0;
}
