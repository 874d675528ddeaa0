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

    void setOutput(int value) override { device().setOutput(value); }
    void selectSlot(qint16 slot) override { device().selectSlot(slot); }
    void action(int value) override { device().action(value); }
    void setLoop(bool loop) override { device().setLoop(loop); }
    void setFileName(const QString& path) override { device().setFileName(path); }
    qint16 readyStatus() const override { return device().readyStatus(); }
    qint16 busyStatus() const override { return device().busyStatus(); }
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
