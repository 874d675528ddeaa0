// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frames/FrameScreens.h"

#include "platform/MediaPlayerDevice.h"
#include "platform/Platform.h"
#include "platform/SoundDevice.h"
#include "shell/content/ContentPaths.h"
#include "shell/design/DesignArt.h"
#include "shell/design/DesignPicture.h"
#include "shell/screens/Globals.h"
#include "shell/screens/KeyCodes.h"
#include "shell/frames/MainMenu.h"
#include "shell/screens/Navigator.h"
#include "shell/screens/Repaint.h"
#include "shell/sound/VoiceRecorder.h"

#include <QFile>

namespace course {


namespace {
// Widget names shared by these screens; each screen's handlers look their widgets up by these
// names with w().
const QString kTimer1 = QStringLiteral("Timer1");
const QString kImage = QStringLiteral("FXImage1");
const QString kPlayer = QStringLiteral("MediaPlayer1");
// The one rectangle used for the film and for both full-screen pictures.
const QRect kWholeScreen(0, 0, 12000, 9000);
}

Picture ContentOrDesignPicture(const QString& contentPath, const QString& designName)
{
    // The file is used only when its path resolves and the picture loads; an empty resolve or a
    // failed load both fall through to the program's own drawing.
    if (!ResolveContentPath(contentPath).isEmpty())
        if (Picture p = LoadPicture(contentPath))
            return p;
    return DesignPicture(designName);
}

// --- splash

void frm_startup::design(Design& d)
{
    // Counts 6000 ms from when onActivate enables the timer, then passes control to the intro
    // film.
    d.timer(kTimer1, 6000).onTick = [this] {
        HandOver(*this, screen<Frm_video>());
    };
}

void frm_startup::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
    skin().setOutline(QStringLiteral("SkinFreeForm Object"));
}

void frm_startup::onActivate() { w(kTimer1).setEnabled(true); }

// --- intro film

void Frm_video::design(Design& d)
{
    Widget& player = d.add(WidgetKind::MediaPlayer, kPlayer, -1, kWholeScreen);
    player.mediaPlayer = d.mediaPlayer();
    // Each decoded frame asks for a repaint; with no player device there is no film and no
    // callback.
    if (player.mediaPlayer)
        player.mediaPlayer->onFrame = [] { RequestRepaint(); };
    // Polls for the film's end every 100 ms, once onActivate has enabled it.
    d.timer(kTimer1, 100).onTick = [this] { checkEnd(); };
}

void Frm_video::onLoad()
{
    // The film path is DataRoot + Data\INTRO.avi, run through the content resolver.
    if (auto* player = w(kPlayer).mediaPlayer.get())
        player->setFile(ResolveContentPath(DataRoot + facts::introFilm()));
}

void Frm_video::onActivate() { w(kTimer1).setEnabled(true); }

void Frm_video::checkEnd()
{
    MediaPlayerDevice* player = w(kPlayer).mediaPlayer.get();
    const double position = player ? player->position() : 0;
    const double duration = player ? player->duration() : 0;
    // For example, position 12.5 against duration 40 keeps waiting; without a player both read 0,
    // so the first tick hands over at once.
    if (duration > position)
        return;
    if (player)
        player->stop();
    // The timer is stopped before handing over, so a later tick cannot hand over a second time.
    w(kTimer1).setEnabled(false);
    HandOver(*this, screen<Frm_Main>());
}

void Frm_video::onKeyDown(int keyCode)
{
    // Only Escape skips the film; it does the same stop and hand-over as the natural end.
    if (keyCode != kKeyEscape)
        return;
    w(kTimer1).setEnabled(false);
    if (auto* player = w(kPlayer).mediaPlayer.get())
        player->stop();
    HandOver(*this, screen<Frm_Main>());
}

// --- exit

void frm_about::design(Design& d)
{
    Widget& img = d.add(WidgetKind::EffectImage, kImage, -1, kWholeScreen);
    img.backColor = kFramePanelColour;
    img.setPicture(ContentOrDesignPicture(DataRoot + facts::exitPicture(), QStringLiteral("exit")));
    // Five seconds after showing, the recording is deleted, sound is shut down and the process
    // exits with 0; each platform part is checked first, so a missing sound device or exit hook
    // just skips that step.
    d.timer(kTimer1, 5000).onTick = [] {
        const QString recording = RecordingPath();
        if (QFile::exists(recording))
            QFile::remove(recording);
        if (platform().sound)
            platform().sound->shutdown();
        if (platform().exitProcess)
            platform().exitProcess(0);
    };
}

void frm_about::onActivate() { w(kTimer1).setEnabled(true); }

// --- help

void frm_help::design(Design& d)
{
    Widget& img = d.add(WidgetKind::EffectImage, kImage, -1, kWholeScreen);
    img.backColor = kFramePanelColour;
    img.setPicture(ContentOrDesignPicture(DataRoot + facts::helpPicture(), QStringLiteral("help")));
    // A click anywhere on the picture closes help, the same as Escape; the click argument is
    // ignored.
    img.onClick = [this](int) { UnloadScreen(*this); };
}

void frm_help::onKeyDown(int keyCode)
{
    if (keyCode == kKeyEscape)
        UnloadScreen(*this);
}

} // namespace course
