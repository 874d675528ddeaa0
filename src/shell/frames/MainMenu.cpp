// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frames/MainMenu.h"

#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "shell/design/DesignPicture.h"
#include "shell/frames/FrameScreens.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"

namespace course {


namespace {
const QString kReplayTimer = QStringLiteral("Timer1");
const QString kAssistant = QStringLiteral("AniGIF1");
}

// The menu's buttons come only from the facts' routes, so adding a destination there is enough for
// onSkinPress to follow it.
const std::vector<std::pair<QString, QString>>& Frm_Main::destinations() { return facts::Frm_Main.routes; }

void Frm_Main::design(Design& d)
{
    // Restarts the skin animation every 60000 ms from the current time; onLoad starts it once, so
    // the first showing does not wait a minute.
    d.timer(kReplayTimer, 60000).onTick = [this] {
        skin().startAnimation(QStringLiteral("New Animation"), NowMs());
    };
    // The assistant's rectangle comes from the facts' places under the same name.
    Widget& assistant = d.add(WidgetKind::AnimatedPicture, kAssistant, -1, facts().place(kAssistant));
    assistant.tag = QStringLiteral("المساعد");
    assistant.setPicture(ContentOrDesignPicture(DataRoot + facts::assistantPicture(), QStringLiteral("assistant")));
    assistant.startAnimation();
    // A click opens help modally; help unloads itself on a click or on Escape.
    assistant.onClick = [](int) { ShowScreenModal(screen<frm_help>()); };
}

void Frm_Main::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
    skin().startAnimation(QStringLiteral("New Animation"), NowMs());
    LoadScreen(screen<frm_sndeffect>());
}

void Frm_Main::onActivate() { w(kReplayTimer).setEnabled(true); }

void Frm_Main::onSkinPress(const QString& element)
{
    // The first route whose button matches the pressed element wins; an element with no route does
    // nothing.
    for (const auto& [button, target] : destinations()) {
        if (element != button)
            continue;
        // Destinations not part of this program yet leave the menu where it is.
        HandOverTo(*this, target);
        return;
    }
}

} // namespace course
