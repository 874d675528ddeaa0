// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound device made at its first use rather than at start-up: the real one comes from
// the media library, which loads with it. When none can be made, the
// stand-in given takes its place (the course then runs silent at the narrations' pace).
#include "platform/SoundDevice.h"

#include <functional>
#include <memory>

namespace course {

class DeferredSoundDevice : public SoundDevice {
public:
    using Factory = std::function<std::unique_ptr<SoundDevice>()>;
    DeferredSoundDevice(Factory make, Factory standIn) : make_(std::move(make)), standIn_(std::move(standIn)) {}

    bool initialise() override { return device().initialise(); }
    void start(Slot slot, const QString& path, bool loop) override { device().start(slot, path, loop); }
    void stop(Slot slot) override { device().stop(slot); }
    bool busy(Slot slot) const override { return device().busy(slot); }
    void shutdown() override
    {
        if (device_)
            device_->shutdown();
    }

private:
    SoundDevice& device() const
    {
        if (!device_) {
            device_ = make_();
            if (!device_)
                device_ = standIn_();
        }
        return *device_;
    }
    Factory make_, standIn_;
    mutable std::unique_ptr<SoundDevice> device_;
};

} // namespace course
