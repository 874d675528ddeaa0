#include "shell/frames/MainMenu.h"

#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "shell/design/DesignPicture.h"
#include "shell/frames/FrameScreens.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"

namespace course {

COURSE_REGISTER_SCREEN(Frm_Main);

namespace {
qint64 now() { return platform().scheduler ? platform().scheduler->nowMs() : 0; }
}

const std::vector<std::pair<QString, QString>>& Frm_Main::destinations()
{
    static const std::vector<std::pair<QString, QString>> table{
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
    };
    return table;
}

void Frm_Main::design(Design& d)
{
    d.timer(QStringLiteral("Timer1"), 60000).onTick = [this] {
        skin().startAnimation(QStringLiteral("New Animation"), now());
    };
    Widget& assistant = d.add(WidgetKind::AnimatedPicture, QStringLiteral("AniGIF1"), -1, QRect(600, 5400, 2250, 2550));
    assistant.tag = QStringLiteral("المساعد");
    assistant.setPicture(ContentOrDesignPicture(DataRoot + QStringLiteral("Data\\Assistant.gif"), QStringLiteral("assistant")));
    assistant.startAnimation();
    assistant.onClick = [](int) { ShowScreenModal(screen<frm_help>()); };
}

void Frm_Main::onLoad()
{
    ApplySkin(skin(), QStringLiteral("Main.skn"), *this);
    skin().startAnimation(QStringLiteral("New Animation"), now());
    LoadScreen(screen<frm_sndeffect>());
}

void Frm_Main::onActivate() { w(QStringLiteral("Timer1")).setEnabled(true); }

void Frm_Main::onSkinPress(const QString& element)
{
    for (const auto& [button, target] : destinations()) {
        if (element != button)
            continue;
        // Destinations not part of this program yet leave the menu where it is.
        if (ShowScreenNamed(target))
            UnloadScreen(*this);
        return;
    }
}

} // namespace course
