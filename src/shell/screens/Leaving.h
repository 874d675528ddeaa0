#pragma once
// Leaving a lesson or a quiz: the leaving sound, then the screen to go back to.
#include <QString>

namespace course {

class Screen;

// Shows the named screen; a destination that is not part of this program yet falls back
// to the main menu so the child is never left without a screen.
void ShowReturnScreen(const QString& name);

// "ButExit": requests the leaving sound (which may wait for the narration that plays),
// then shows `target` and unloads `from`. If `from` was left meanwhile (another button
// pressed during the wait), the child has already moved on and nothing more happens.
void LeaveWithReturnSound(Screen& from, const QString& target);

} // namespace course
