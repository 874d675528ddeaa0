// The media library's entry point: the program finds the real devices through it.
#include "platform/MediaLibrary.h"
#include "platform/media/QtMediaPlayerDevice.h"
#include "platform/media/QtSoundDevice.h"
#include "platform/media/QtWaveRecorder.h"

extern "C" Q_DECL_EXPORT const course::MediaFactories* course_media_factories()
{
    using namespace course;
    static const MediaFactories factories{
        [] () -> std::unique_ptr<SoundDevice> { return std::make_unique<QtSoundDevice>(); },
        [] () -> std::unique_ptr<WaveRecorder> { return std::make_unique<QtWaveRecorder>(); },
        [] (bool audible) -> std::unique_ptr<MediaPlayerDevice> { return std::make_unique<QtMediaPlayerDevice>(audible); },
    };
    return &factories;
}
