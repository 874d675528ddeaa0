// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/media/PcmOutput.h"

#include "platform/media/QtSinkOutput.h"
#ifdef COURSE_HAVE_PULSE
#include "platform/media/PulseOutput.h"
#endif

#include <QMediaDevices>

namespace course {

PcmRoute ResolvePcmRoute(PcmRoute wanted)
{
#ifdef COURSE_HAVE_PULSE
    // Best tries the sound server, which connects at the first call, and falls back to the
    // multimedia sink when none can be reached.
    if (wanted == PcmRoute::Best)
        return PulseOutput::serverReachable() ? PcmRoute::Server : PcmRoute::QtSink;
    return wanted;
#else
    Q_UNUSED(wanted);
    // Built without the server route, every wanted route comes to the sink.
    return PcmRoute::QtSink;
#endif
}

bool PcmOutputAvailable(PcmRoute route)
{
    // The server route skips the device check; the sink needs a default output device.
    return route == PcmRoute::Server || !QMediaDevices::defaultAudioOutput().isNull();
}

std::unique_ptr<PcmOutput> makePcmOutput(PcmRoute route)
{
#ifdef COURSE_HAVE_PULSE
    if (route == PcmRoute::Server)
        return std::make_unique<PulseOutput>();
#endif
    // Any route but Server, or any route when the server is not built in, gets the sink.
    return std::make_unique<QtSinkOutput>();
}

} // namespace course
