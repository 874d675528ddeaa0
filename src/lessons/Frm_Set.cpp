// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Frm_Set.h"

#include "platform/FlashPlayer.h"
#include "platform/Platform.h"
#include "shell/stage/ArabicText.h"
#include "shell/content/ContentPaths.h"
#include "shell/screens/Globals.h"
#include "shell/content/IniFile.h"
#include "shell/screens/Navigator.h"
#include "shell/content/SkinFile.h"
#include "shell/content/NumberText.h"

namespace course {


namespace {
const QString kMovie = QStringLiteral("ShockwaveFlash1");
const QString kTitle = QStringLiteral("labelword");
} // namespace

void Frm_Set::design(Design& d)
{
    Widget& movie = d.add(WidgetKind::FlashPlayer, kMovie, -1, facts().place(kMovie));
    // The web engine behind the player is heavy: it exists only while this screen is loaded.
    movie.flashPlayer = d.flashPlayer();
    Widget& title = d.add(WidgetKind::EffectLabel, kTitle, -1, facts().place(kTitle));
    title.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
}

void Frm_Set::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
    // Until a song's first frame the movie area shows the skin's own colour (the curtain),
    // not a white hole in the stage.
    if (FlashPlayer* player = w(kMovie).flashPlayer.get())
        if (const auto& doc = skin().document; doc && doc->color.isValid())
            player->setCurtain(doc->color);
    IndexFile = DataRoot + facts().dataFile;
    ItemCount = Int16FromText(ReadIniString(QStringLiteral("intialization"), QStringLiteral("TotalWords"), IndexFile));
    CurrentItem = 1;
    ShowSong();
}

void Frm_Set::ShowSong()
{
    const QString section = QStringLiteral("Word") + NumberToText(CurrentItem);
    w(kTitle).setCaption(ReadIniString(section, QStringLiteral("Word"), IndexFile));
    const QString movie = DataRoot + facts().pictureFolder
                          + ReadIniString(section, QStringLiteral("SwfName"), IndexFile) + QStringLiteral(".swf");
    if (FlashPlayer* player = w(kMovie).flashPlayer.get()) {
        player->setMovie(ResolveContentPath(movie));
        player->setLoop(false);
    }
}

void Frm_Set::onSkinPress(const QString& element)
{
    if (element == QLatin1String("ButExit")) {
        HandOverTo(*this, QStringLiteral("Frm_Main"));
    } else if (element == QLatin1String("ButNext")) {
        // With no songs listed there is nothing to step to (stepping on would show empty
        // titles for ever).
        if (ItemCount >= 1 && CurrentItem != ItemCount) {
            ++CurrentItem;
            ShowSong();
        }
    } else if (element == QLatin1String("ButPrev")) {
        if (ItemCount >= 1 && CurrentItem != 1) {
            --CurrentItem;
            ShowSong();
        }
    }
}

} // namespace course
