// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frames/StartUp.h"

#include "shell/content/ContentPaths.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/VoiceRecorder.h"

#include <QDir>
#include <QFileInfo>

namespace course {


QString& frm_start::programFolder()
{
    static QString folder;
    return folder;
}

QString& frm_start::firstScreen()
{
    static QString name = QStringLiteral("frm_startup");
    return name;
}

// Shows nothing: it only finds the content and hands over.
void frm_start::design(Design&) {}

void frm_start::onLoad()
{
    // The second-copy check happens in main, before any window exists.
    LanguageMode = 1;
    DataRoot = DataRootFor(programFolder());
    contentResolver().setDataRoot(DataRoot);
    contentResolver().setAllowedOutside(RecordingPath());
    // Copying and registering Windows components has no counterpart here: Qt and the
    // system's libraries provide every component the screens use.
    if (Screen* next = Navigator::instance().screen(firstScreen()))
        ShowScreen(*next);
    UnloadScreen(*this);
}

} // namespace course
