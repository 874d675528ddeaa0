// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The facts of `Frm_dic`: the picture dictionary of sixteen categories.
#include "shell/screens/ScreenFacts.h"

namespace course::facts {

// Picture and sound folder are both Data\Dic\, so a word's PicName names both its .gif and its
// .wav in that one folder. The promptSound is the same 001.wav that onLoad plays, and the sixteen
// category buttons follow the four fixed ones.
inline const ScreenFacts Frm_dic{
    .name = QStringLiteral("Frm_dic"),
    .skinFile = QStringLiteral("Dict.skn"),
    .buttons = QStringList{QStringLiteral("ButExit"), QStringLiteral("ButSound"), QStringLiteral("Next"), QStringLiteral("Prev")} + numberedNames(QStringLiteral("C"), 1, 16),
    .soundFolder = QStringLiteral("Data\\Dic\\"),
    .pictureFolder = QStringLiteral("Data\\Dic\\"),
    .promptSound = QStringLiteral("Data\\Dic\\001.wav"),
    .returnScreen = QStringLiteral("Frm_Main"),
    .places = place(QStringLiteral("labelword"), {6645, 5955, 4050, 1185}) + place(QStringLiteral("Picture1"), {6840, 1575, 3660, 3465}),
};

} // namespace course::facts
