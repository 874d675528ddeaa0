// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The intro film's player for silent and virtual-clock runs: nothing plays, so the film
// counts as ended (duration 0, position 0) at the first check.
#include "platform/MediaPlayerDevice.h"

namespace course {

class NullMediaPlayerDevice : public MediaPlayerDevice {
public:
    void setFile(const QString&) override {}
    double duration() const override { return 0.0; }
    double position() const override { return 0.0; }
    void stop() override {}
};

} // namespace course
