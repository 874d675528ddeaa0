// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real sound, recording and film devices live in a library of their own, loaded when
// the first of them is made: the multimedia stack they need is most of what the program
// would otherwise load before its first picture.
#include "platform/MediaPlayerDevice.h"
#include "platform/SoundDevice.h"
#include "platform/WaveRecorder.h"

#include <memory>

namespace course {

struct MediaFactories {
    std::unique_ptr<SoundDevice> (*makeSoundDevice)();
    std::unique_ptr<WaveRecorder> (*makeRecorder)();
    std::unique_ptr<MediaPlayerDevice> (*makeMediaPlayer)(bool audible);
};

// The library's factories, loaded on the first call; nullptr when it cannot be loaded, and
// the course goes on without sound (logged once).
const MediaFactories* MediaLibrary();
// Starts loading the library on another thread, so that the first sound or film of a
// freshly installed course (the multimedia stack and its plugins read cold from disk) does
// not wait for it.
void PreloadMediaLibrary();

} // namespace course

// The one entry point the library exports.
extern "C" const course::MediaFactories* course_media_factories();
