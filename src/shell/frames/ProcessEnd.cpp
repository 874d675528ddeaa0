#include "shell/frames/ProcessEnd.h"

#include "shell/frames/SingleInstance.h"
#include "shell/sound/VoiceRecorder.h"

#include <QFile>

namespace course {

void CleanUpBeforeExit()
{
    const QString recording = RecordingPath();
    if (!recording.isEmpty() && QFile::exists(recording))
        QFile::remove(recording);
    SingleInstance::releaseHeld();
}

} // namespace course
