// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/PagedLesson.h"

#include "shell/content/IniFile.h"
#include "shell/content/NumberText.h"
#include "shell/screens/Leaving.h"
#include "shell/sound/SoundEffects.h"

namespace course {

void PagedLesson::startList(const QString& file)
{
    // The section name is spelled "intialization" here, exactly as it must appear in the data
    // file. Item 1 is shown even when the count reads as 0.
    ItemCount = Int16FromText(ReadIniString(QStringLiteral("intialization"), QStringLiteral("TotalWords"), file));
    CurrentItem = 1;
    showItem();
}

bool PagedLesson::handlePaging(const QString& element)
{
    if (element == QLatin1String("ButExit")) {
        if (paging_.stopNarrationOnLeaving)
            StopSound();
        LeaveWithReturnSound(*this, QStringLiteral("Frm_Main"));
    } else if (element == paging_.next) {
        // Paging stops at the ends without wrapping: with ItemCount 5, "next" on item 5 changes
        // nothing, yet the press still counts as handled and returns true.
        if (CurrentItem < ItemCount) {
            ++CurrentItem;
            showItem();
        }
    } else if (element == paging_.prev) {
        if (CurrentItem > 1) {
            --CurrentItem;
            showItem();
        }
    } else {
        // Any other element returns false, so the calling screen can handle it itself.
        return false;
    }
    return true;
}

// For example, item 3 gives the section "Word3".
QString PagedLesson::itemSection() const { return QStringLiteral("Word") + NumberToText(CurrentItem); }

} // namespace course
