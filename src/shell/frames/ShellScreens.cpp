// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's screen table: each screen's facts, its class and the further files it asks for.
#include "shell/frames/ShellScreens.h"

#include "shell/screens/ContentCheck.h"
#include "shell/frames/FrameScreens.h"
#include "shell/frames/MainMenu.h"
#include "shell/frames/StartUp.h"
#include "shell/sound/SoundEffects.h"

namespace course {
namespace {

void soundHostNeeds(std::vector<ContentNeed>& needs, const QString&)
{
    // The background loop, and the sounds every screen shares: leaving and the two verdicts.
    for (const QString& sound : {facts::backgroundLoop(), facts::leavingSound(), facts::rightAnswerSound(), facts::wrongAnswerSound()})
        needs.push_back(needFile(ContentNeed::Wav, sound));
}

} // namespace

ScreenTable shellScreens()
{
    return {
        // The first screen asks the content tree for nothing: it only finds it.
        screenEntry<frm_start>(facts::frm_start),
        screenEntry<frm_startup>(facts::frm_startup),
        screenEntry<Frm_video>(facts::Frm_video, alsoFile(ContentNeed::Video, facts::introFilm())),
        // The goodbye and help pictures; the program draws its own when the file is missing.
        screenEntry<frm_about>(facts::frm_about, alsoFile(ContentNeed::Picture, facts::exitPicture())),
        screenEntry<frm_help>(facts::frm_help, alsoFile(ContentNeed::Picture, facts::helpPicture())),
        screenEntry<Frm_Main>(facts::Frm_Main, alsoFile(ContentNeed::Picture, facts::assistantPicture())),
        screenEntry<frm_sndeffect>(facts::frm_sndeffect, soundHostNeeds),
    };
}

} // namespace course
