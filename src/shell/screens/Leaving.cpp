// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens/Leaving.h"

#include "shell/sound/frm_sndeffectFacts.h"
#include "shell/screens/Globals.h"
#include "platform/Logging.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"

namespace course {

void HandOverBack(Screen& from, const QString& name)
{
    // An unknown destination is logged and replaced by "Frm_Main". If that screen is unknown too,
    // HandOverTo logs again and nothing changes.
    const bool known = Navigator::hasFactory(name);
    if (!known)
        qCCritical(lcScreen) << "no screen" << name << "in this program: going back to the main menu";
    HandOverTo(from, known ? name : QStringLiteral("Frm_Main"));
}

void LeaveWithReturnSound(Screen& from, const QString& target)
{
    // The visit is taken before PlayAfterCurrent, which may wait while other handlers run.
    // Afterwards the screen must be both loaded and in the same visit.
    const quint64 visit = from.visit();
    PlayAfterCurrent(DataRoot + facts::leavingSound());
    if (!from.isLoaded() || from.visit() != visit)
        return;
    HandOverBack(from, target);
}

} // namespace course
