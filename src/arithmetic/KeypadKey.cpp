// SPDX-License-Identifier: GPL-3.0-or-later
#include "arithmetic/KeypadKey.h"

namespace course {

std::optional<int> KeypadKey(const QString& name)
{
    // Four digits keep every number the screens form inside the 16-bit integers they read.
    if (name.isEmpty() || name.size() > 4)
        return std::nullopt;
    int n = 0;
    for (QChar c : name) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

} // namespace course
