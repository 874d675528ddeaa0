// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

namespace course {

Platform& platform()
{
    static Platform p;
    return p;
}

} // namespace course
