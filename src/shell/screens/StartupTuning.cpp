// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens/StartupTuning.h"

namespace course {

namespace {
std::unique_ptr<StartupTuning>& installed()
{
    static std::unique_ptr<StartupTuning> t = std::make_unique<StartupTuning>();
    return t;
}
} // namespace

StartupTuning& Tuning() { return *installed(); }

std::unique_ptr<StartupTuning> InstallTuning(std::unique_ptr<StartupTuning> tuning)
{
    // A null argument installs a fresh plain tuning, so Tuning() always has one to return; the
    // caller gets ownership of the replaced one.
    return std::exchange(installed(), tuning ? std::move(tuning) : std::make_unique<StartupTuning>());
}

} // namespace course
