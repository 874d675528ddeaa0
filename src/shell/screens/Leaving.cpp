#include "shell/screens/Leaving.h"

#include "shell/sound/frm_sndeffectFacts.h"
#include "shell/screens/Globals.h"
#include "platform/Logging.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"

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
    PlayAfterCurrent(DataRoot + facts::leavingSound());
    if (!from.isLoaded())
        return;
    ShowReturnScreen(target);
    UnloadScreen(from);
}

} // namespace course
