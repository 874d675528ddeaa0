// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Leaving a lesson or a quiz: the leaving sound, then the screen to go back to.
#include <QString>

namespace course {

class Screen;

// Hands over from `from` to the named screen; a destination that is not part of this
// program yet falls back to the main menu so the child is never left without a screen.
void HandOverBack(Screen& from, const QString& name);

// "ButExit": requests the leaving sound (which may wait for the narration that plays),
// then hands over from `from` to `target`. If `from` was left meanwhile (another button
// pressed during the wait), even if it was opened again since, the child has already
// moved on and nothing more happens.
void LeaveWithReturnSound(Screen& from, const QString& target);

} // namespace course
