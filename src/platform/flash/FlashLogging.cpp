#include "FlashLogging.h"

Q_LOGGING_CATEGORY(lcFlash, "course.flash", QtCriticalMsg)
