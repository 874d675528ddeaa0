#include "platform/Platform.h"

namespace course {

Platform& platform()
{
    static Platform p;
    return p;
}

} // namespace course
