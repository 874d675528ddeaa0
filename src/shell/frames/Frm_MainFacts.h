// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_Main`: the main menu.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

// The routes pair each skin element with the screen it opens; Frm_Main::onSkinPress compares them
// in this order and takes the first match, so with a duplicated button name only the first entry
// counts. ButExit leads to frm_about, which ends the process after five seconds. The place for
// AniGIF1 gives the assistant a rectangle with left 600, top 5400, width 2250 and height 2550.
inline const ScreenFacts Frm_Main{
    .name = QStringLiteral("Frm_Main"),
    .skinFile = QStringLiteral("Main.skn"),
    .buttons = {QStringLiteral("New Animation")}, // replayed every minute
    .routes = {
        {QStringLiteral("ButTimer"), QStringLiteral("Frm_Timer")},
        {QStringLiteral("ButSum"), QStringLiteral("Frm_Addtion")},
        {QStringLiteral("ButTabel"), QStringLiteral("Frm_Tabel")},
        {QStringLiteral("ButAshkal"), QStringLiteral("Frm_Shape")},
        {QStringLiteral("ButAlpha"), QStringLiteral("Frm_Hega")},
        {QStringLiteral("ButFsol"), QStringLiteral("Frm_Seasons")},
        {QStringLiteral("Butcomputer"), QStringLiteral("Frm_Computer")},
        {QStringLiteral("ButDict"), QStringLiteral("Frm_dic")},
        {QStringLiteral("Butyear"), QStringLiteral("Frm_Month")},
        {QStringLiteral("ButEetghat"), QStringLiteral("Frm_Eletgahat")},
        {QStringLiteral("ButWord"), QStringLiteral("Frm_word")},
        {QStringLiteral("ButSet"), QStringLiteral("Frm_Set")},
        {QStringLiteral("ButFamly"), QStringLiteral("Frm_Famly")},
        {QStringLiteral("ButArange"), QStringLiteral("Frm_Arrange")},
        {QStringLiteral("Butelsla"), QStringLiteral("Frm_elsla")},
        {QStringLiteral("ButTest"), QStringLiteral("frm_choisegamesgeneral")},
        {QStringLiteral("ButExit"), QStringLiteral("frm_about")},
    },
    .places = {
        {QStringLiteral("AniGIF1"), -1, QRect(600, 5400, 2250, 2550)}, // the assistant, Data\Assistant.gif
    },
};

} // namespace course::facts
