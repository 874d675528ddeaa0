// SPDX-License-Identifier: GPL-3.0-or-later
#include "games/frm_choisegamesgeneral.h"

#include "shell/design/DesignPicture.h"
#include "shell/screens/Leaving.h"
#include "shell/screens/Navigator.h"

namespace course {


namespace {
const QString kPictures = QStringLiteral("FXImage1");

// The game of each picture FXImage1(i), in the order of their places.
const char* const kGames[4] = {"Frm_GTest3Pic", "Frm_GTest3Word", "Frm_GTest3Word3pic", "Frm_GTestHega"};
} // namespace

// Maps a picture index to its game by position in kGames, which follows the order of the facts'
// places. For example, index 2 gives "Frm_GTest3Word3pic". An index of -1, or of 4 and above,
// gives "", which open takes as nothing to open.
QString frm_choisegamesgeneral::gameOf(int index)
{
    return index >= 0 && index < 4 ? QString::fromLatin1(kGames[index]) : QString();
}

void frm_choisegamesgeneral::design(Design& d)
{
    // Picture i takes place i of the facts and the design picture "chooser" followed by i + 1, so
    // FXImage1(0) shows chooser1.
    d.array(WidgetKind::EffectImage, kPictures, 4, [this](Widget& w, int i) {
        w.geometry = facts().place(kPictures, i);
        w.stretch = true;
        w.setPicture(DesignPicture(QStringLiteral("chooser%1").arg(i + 1)));
        w.highlight = kPlain;
        // Moving over a picture highlights it alone, while the background handler passes -1 and so
        // leaves every picture plain.
        w.onMouseMove = [this](int index, int, int, double, double) { highlightOnly(index); };
        w.onClick = [this](int index) { open(index); };
    });
}

void frm_choisegamesgeneral::onLoad() { ApplySkin(skin(), facts().skinFile, *this); }

void frm_choisegamesgeneral::onSkinPress(const QString& element)
{
    if (element == QLatin1String("ButExit"))
        LeaveWithReturnSound(*this, facts().returnScreen);
}

void frm_choisegamesgeneral::onBackgroundMouseMove(int, int, double, double) { highlightOnly(-1); }

void frm_choisegamesgeneral::highlightOnly(int index)
{
    // Loops over the array's own count rather than a fixed 4, so any index outside it also leaves
    // all pictures plain.
    for (int i = 0; i < arrayCount(kPictures); ++i)
        w(kPictures, i).highlight = i == index ? kHighlighted : kPlain;
}

void frm_choisegamesgeneral::open(int index)
{
    const QString game = gameOf(index);
    // The game loads (its first question, its prompt) before the chooser goes.
    if (!game.isEmpty())
        HandOverTo(*this, game);
}

} // namespace course
