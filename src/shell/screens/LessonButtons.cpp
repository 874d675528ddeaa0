// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens/LessonButtons.h"

#include "shell/screens/Leaving.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/VoiceRecorder.h"

namespace course {

bool HandleLessonButton(Screen& lesson, const QString& element, const QString& testScreen, qint16& recorderState,
                        StopFirst stop)
{
    // Only the test and exit buttons stop the narration, and only when the caller asks. The
    // recorder buttons never stop it here.
    if (stop == StopFirst::Yes && (element == QLatin1String("ButTest") || element == QLatin1String("ButExit")))
        StopSound();
    // HandOverTo logs and returns false for an unknown test screen, so the lesson stays on
    // display.
    if (element == QLatin1String("ButTest")) {
        // Stay put when the test is not part of this program.
        HandOverTo(lesson, testScreen);
    } else if (element == QLatin1String("ButExit")) {
        LeaveWithReturnSound(lesson, QStringLiteral("Frm_Main"));
    } else if (element == QLatin1String("ButRecord")) {
        // recorderState is passed by reference, so the recorder calls update the caller's own
        // state.
        StartRecording(lesson, recorderState);
    } else if (element == QLatin1String("ButSound")) {
        StopRecordingAndPlay(lesson, recorderState);
    } else {
        // Any other element is left to the caller's own handler.
        return false;
    }
    return true;
}

} // namespace course
