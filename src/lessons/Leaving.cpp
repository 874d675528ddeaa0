/*
 * Takes the learner back from a lesson. The return sound always plays; only a screen that is still
 * loaded then shows its target, falling back to Frm_Main when that fails, and unloads itself.
 */
#include "lessons/Leaving.h"

#include "shell/Globals.h"
#include "shell/Logging.h"
#include "shell/Navigator.h"
#include "shell/SoundEffects.h"

namespace course {

void ShowReturnScreen(const QString& name)
{
    if (ShowScreenNamed(name))
        return;
    qCInfo(lcScreen) << "going back to the main menu instead of" << name;
    ShowScreenNamed(QStringLiteral("Frm_Main"));
}

void LeaveWithReturnSound(Screen& from, const QString& target)
{
    PlayAfterCurrent(DataRoot + QStringLiteral("Data\\soundeffect\\retuern.wav"));
    if (!from.isLoaded())
        return;
    ShowReturnScreen(target);
    UnloadScreen(from);
}

} // namespace course
