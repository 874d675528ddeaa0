// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frames/ProcessState.h"

#include "platform/Platform.h"
#include "shell/content/ContentPaths.h"
#include "shell/content/IniFile.h"
#include "shell/content/Picture.h"
#include "shell/frames/FrameScreens.h"
#include "shell/frames/StartUp.h"
#include "shell/screens/EventScope.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/screens/Repaint.h"
#include "shell/screens/Screen.h"
#include "shell/sound/SoundLog.h"
#include "shell/sound/VoiceRecorder.h"

namespace course {

void ResetProcessState()
{
    // The handlers go first: what unloading the screens does reaches none of them.
    SetMissingWidgetHandler({});
    SetRepaintHandler({});
    WatchContentRequests({});
    Navigator::instance().reset();
    EventScope::flush();
    // Replacing the platform with a default-constructed one drops its devices and its exit hook.
    platform() = Platform{};
    ResetGlobals();
    SoundLog::clear();
    clearIniCache();
    ForgetIniWarnings();
    frm_start::programFolder().clear();
    // The first screen goes back to the splash, undoing the switch to Frm_Main made when content
    // returns.
    frm_start::firstScreen() = QString::fromLatin1(frm_startup::kName);
    SetRecordingPath(QString());
    // Resolved paths are cleared along with the INI cache above, so the next test resolves
    // everything afresh.
    contentResolver().clearCache();
    // Picture detail is reset to kPictureDetail.
    SetPictureDetail(kPictureDetail);
}

} // namespace course
