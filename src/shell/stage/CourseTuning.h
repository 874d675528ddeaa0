// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's start-up tuning. Until the first picture is painted, work that can come a
// moment later (the menu's music, the window icon) waits, so that the window's own start
// is not held up; the skins of the screens one press away are decoded ahead of need, so
// that a first visit paints at once (AheadOfNeed.h).
#include "shell/screens/StartupTuning.h"

#include <vector>

namespace course {

class CourseTuning : public StartupTuning {
public:
    // holdFirstPicture: false on the simulated clock, where everything runs in order.
    explicit CourseTuning(bool holdFirstPicture) : holding_(holdFirstPicture) {}

    void afterFirstPicture(std::function<void()> fn) override;
    bool holdingForFirstPicture() const override { return holding_; }
    void firstPicturePainted() override;
    void screenShown(const Screen& shown) override;
    void pointerOnButton(const Screen& s, const QString& element) override;

private:
    bool holding_;
    std::vector<std::function<void()>> waiting_;
};

} // namespace course
