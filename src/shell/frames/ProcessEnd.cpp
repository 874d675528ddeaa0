// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frames/ProcessEnd.h"

#include "shell/frames/SingleInstance.h"
#include "shell/sound/VoiceRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace course {

void RemoveRecordings()
{
    const QString recording = RecordingPath();
    // With no recording path set, for instance after ResetProcessState, there is nothing to look
    // for.
    if (recording.isEmpty())
        return;
    const QFileInfo info(recording);
    const QDir folder = info.absoluteDir();
    // The recording, and the temporary copies a save writes before renaming.
    const QStringList names = folder.entryList({info.fileName(), info.fileName() + QStringLiteral(".*")},
                                               QDir::Files | QDir::Hidden | QDir::System);
    // The name filters match the file itself and any name starting with it plus a dot; for
    // example, voice.wav and voice.wav.tmp.
    for (const QString& name : names)
        QFile::remove(folder.filePath(name));
}

void CleanUpBeforeExit()
{
    // The recordings are deleted first, while this copy still holds the single-instance lock.
    RemoveRecordings();
    SingleInstance::releaseHeld();
}

} // namespace course
