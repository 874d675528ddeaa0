// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `frm_start`: the first screen. It keeps a second copy from running, fixes the content
// root and hands over to the splash. Its window is never shown.
#include "shell/content/ContentRoot.h"
#include "shell/frames/FrameFacts.h"
#include "shell/screens/Screen.h"

#include <QString>
#include <QStringList>

namespace course {

class frm_start : public Screen {
public:
    static constexpr const char* kName = "frm_start";
    frm_start() : Screen(facts::frm_start) {}
    void onLoad() override;

    // The folder that holds "Arabic" (set by main from --content or the program's place).
    static QString& programFolder();
    // The screen frm_start hands over to ("frm_startup"; --screen overrides).
    static QString& firstScreen();

protected:
    void design(Design& d) override;
};

} // namespace course
