// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of the screens that frame the main menu: start, splash, intro film, exit and help.
// Each shows one file of the content tree (`picture`) and draws its own when it is missing.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

// The invisible first screen: it finds the content root and hands over to the splash.
inline const ScreenFacts frm_start{
    .name = QStringLiteral("frm_start"),
    .returnScreen = QStringLiteral("frm_startup"),
};

inline const ScreenFacts frm_startup{
    .name = QStringLiteral("frm_startup"),
    .skinFile = QStringLiteral("about.skn"),
    .returnScreen = QStringLiteral("Frm_video"),
};

inline const ScreenFacts Frm_video{
    .name = QStringLiteral("Frm_video"),
    .returnScreen = QStringLiteral("Frm_Main"),
};

inline const ScreenFacts frm_about{
    .name = QStringLiteral("frm_about"),
};

inline const ScreenFacts frm_help{
    .name = QStringLiteral("frm_help"),
};

// The files each of them shows.
inline QString introFilm() { return QStringLiteral("Data\\INTRO.avi"); }
inline QString exitPicture() { return QStringLiteral("Data\\Exit.gif"); }
inline QString helpPicture() { return QStringLiteral("Data\\Help.gif"); }
inline QString assistantPicture() { return QStringLiteral("Data\\Assistant.gif"); }

} // namespace course::facts
