// SPDX-License-Identifier: GPL-3.0-or-later
// The media library's entry point: the program finds the real devices through it.
#include "platform/FakeWaveRecorder.h"
#include "platform/Logging.h"
#include "platform/MediaLibrary.h"
#include "platform/NullMediaPlayerDevice.h"
#include "platform/media/QtMediaPlayerDevice.h"
#include "platform/media/QtSoundDevice.h"
#include "platform/media/QtWaveRecorder.h"
#ifdef COURSE_HAVE_PULSE
#include "platform/media/PulseOutput.h"
#endif

namespace {

// Qt Multimedia's own audio waits, on the calling thread, for a sound server to answer:
// with one that is there but stopped, the film or the recorder would freeze the course.
bool serverStuck()
{
#ifdef COURSE_HAVE_PULSE
    return course::PulseOutput::serverReachable() && !course::PulseOutput::serverAnswers();
#else
    return false;
#endif
}

} // namespace

extern "C" Q_DECL_EXPORT const course::MediaFactories* course_media_factories()
{
    using namespace course;
    static const MediaFactories factories{
        [] () -> std::unique_ptr<SoundDevice> { return std::make_unique<QtSoundDevice>(); },
        [] () -> std::unique_ptr<WaveRecorder> {
            if (serverStuck()) {
                qCWarning(lcSound) << "the sound server does not answer: recordings are silent";
                return std::make_unique<FakeWaveRecorder>();
            }
            return std::make_unique<QtWaveRecorder>();
        },
        [] (bool audible) -> std::unique_ptr<MediaPlayerDevice> {
            if (serverStuck()) {
                qCWarning(lcSound) << "the sound server does not answer: the film is left out";
                return std::make_unique<NullMediaPlayerDevice>();
            }
            return std::make_unique<QtMediaPlayerDevice>(audible);
        },
    };
#ifdef COURSE_HAVE_PULSE
    // Loaded on a thread of its own while the window opens: the connection to the sound
    // server starts here, so that it is made, or known stuck, by the time the film opens.
    PulseOutput::serverReachable();
#endif
    return &factories;
}
