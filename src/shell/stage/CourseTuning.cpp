// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/CourseTuning.h"

#include "shell/stage/AheadOfNeed.h"

namespace course {

void CourseTuning::afterFirstPicture(std::function<void()> fn)
{
    // While holding, the call is queued for firstPicturePainted; otherwise it runs at once, before
    // this returns.
    if (holding_)
        waiting_.push_back(std::move(fn));
    else
        fn();
}

void CourseTuning::firstPicturePainted()
{
    holding_ = false;
    // Moved out before running, so a callback that calls afterFirstPicture runs its function at
    // once rather than adding to the list being walked.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& fn : waiting)
        fn();
}

void CourseTuning::screenShown(const Screen& shown) { DecodeAheadOf(shown); }

void CourseTuning::pointerOnButton(const Screen& s, const QString& element) { DecodeForButton(s, element); }

} // namespace course
