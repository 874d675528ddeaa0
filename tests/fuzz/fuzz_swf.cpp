// SPDX-License-Identifier: GPL-3.0-or-later
// Flash movies: reading the header and tags, and the play-once rewrite.
#include "SwfMovie.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const course::flash::SwfMovie movie = course::flash::readSwf(bytes);
    const QByteArray once = course::flash::playOnce(movie);
    if (!once.isEmpty())
        course::flash::readSwf(once);
    return 0;
}
