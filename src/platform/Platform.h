// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform parts a run of the course uses, chosen once at start-up: real Qt parts,
// or fakes with a virtual clock for tests and `--clock virtual`.
#include <QtGlobal>

#include <functional>
#include <memory>

namespace course {

class Scheduler;
class SoundDevice;
class WaveRecorder;
class MediaPlayerDevice;
class FlashPlayer;

// The real clock, made at its first use and kept for the whole process: the scheduler a
// platform has before start-up or a test installs its own.
Scheduler& ProcessScheduler();

struct Platform {
    // Never null: screens read the time and start timers without asking.
    Scheduler* scheduler = &ProcessScheduler();
    SoundDevice* sound = nullptr;
    std::function<std::unique_ptr<WaveRecorder>()> makeRecorder;
    std::function<std::unique_ptr<MediaPlayerDevice>()> makeMediaPlayer;
    std::function<std::unique_ptr<FlashPlayer>()> makeFlashPlayer;
    // Ends the process at once (the exit screen). Tests replace it.
    std::function<void(int code)> exitProcess;
};

// The process-wide platform; set by start-up or by a test fixture.
Platform& platform();

// The one clock of the course, in milliseconds: the platform scheduler's.
qint64 NowMs();

} // namespace course
