// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sound/VoiceRecorder.h"

#include "platform/Platform.h"
#include "platform/PrivateFolder.h"
#include "platform/WaveRecorder.h"
#include "shell/content/ContentPaths.h"
#include "shell/design/DesignPicture.h"
#include "platform/Logging.h"
#include "shell/screens/Screen.h"
#include "shell/sound/SoundEffects.h"

#include <QDir>
#include <QFile>

namespace course {

namespace {
// The names under which the recorder's three widgets are added to a design and looked up on the
// screen.
const QString kRecorderWidget = QStringLiteral("MMControl1");
const QString kBlinkTimer = QStringLiteral("Timer1");
const QString kMicrophone = QStringLiteral("picmic");
QString& recordingPath()
{
    // Empty until RecordingPath computes it or SetRecordingPath sets it.
    static QString path;
    return path;
}
} // namespace

QString RecordingPath()
{
    // Computed once. If PrivateFolder returns empty, the path stays empty and is tried again on
    // the next call.
    if (recordingPath().isEmpty()) {
        // A folder only this user can enter (the runtime folder's own, emptied at logout),
        // never the content tree and never a shared temporary folder.
        const QString dir = PrivateFolder();
        if (!dir.isEmpty())
            recordingPath() = dir + QStringLiteral("/lettsave.wav");
    }
    return recordingPath();
}

// Setting an empty path makes the next RecordingPath compute it afresh.
void SetRecordingPath(const QString& path) { recordingPath() = path; }

void AddRecorderWidgets(Design& d, Screen& screen, QRect picmicTwips)
{
    d.add(WidgetKind::MultimediaDevice, kRecorderWidget);
    Widget& mic = d.add(WidgetKind::PictureBox, kMicrophone, -1, picmicTwips);
    mic.visible = false;
    mic.setPicture(DesignPicture(QStringLiteral("microphone")));
    // Each 500 ms tick flips the microphone's visibility, making it blink. The handler holds the
    // screen by reference, so the screen must outlive its widgets.
    Widget& blink = d.timer(kBlinkTimer, 500);
    blink.onTick = [&screen] {
        Widget& m = screen.w(kMicrophone);
        m.visible = !m.visible;
    };
}

namespace {

// The screen's recorder, made at its first use while the screen is loaded.
WaveRecorder* recorderOf(Screen& screen)
{
    Widget& mm = screen.w(kRecorderWidget);
    // The recorder is made only when the platform offers a factory and the screen is loaded;
    // otherwise it is null and every recorder step is skipped.
    if (!mm.recorder && platform().makeRecorder && screen.isLoaded())
        mm.recorder = platform().makeRecorder();
    return mm.recorder.get();
}

// Failures stay inside the device, as with the platform's own multimedia control.
void reportFailure(bool ok, const char* what, const QString& file)
{
    if (!ok)
        qCWarning(lcSound) << "recorder failed to" << what << file;
}

} // namespace

void StartRecording(Screen& screen, qint16& state)
{
    // Proceeds only from state 1 and moves to 2, so a second press while recording does nothing.
    if (state != 1)
        return;
    state = 2;
    WaveRecorder* rec = recorderOf(screen);
    if (rec)
        rec->discard();
    const QString file = RecordingPath();
    // The old file is deleted so that a failed start cannot leave an earlier recording to be
    // played back.
    if (QFile::exists(file))
        QFile::remove(file);
    Widget& mm = screen.w(kRecorderWidget);
    mm.deviceType = QStringLiteral("WaveAudio");
    mm.fileName = file;
    if (rec)
        reportFailure(MakePrivateFolder(QFileInfo(file).absolutePath()) && rec->start(file), "start", file);
    screen.w(kBlinkTimer).setEnabled(true);
}

void StopRecordingAndPlay(Screen& screen, qint16& state)
{
    // State returns to 1 even if no recording was ever started.
    state = 1;
    screen.w(kBlinkTimer).setEnabled(false);
    screen.w(kMicrophone).visible = false;
    // A failed save is only logged; the playback below still runs, and a missing file is logged by
    // the sound operations.
    if (WaveRecorder* rec = recorderOf(screen))
        reportFailure(rec->stopAndSave(), "save", screen.w(kRecorderWidget).fileName);
    PlaySound(RecordingPath());
}

} // namespace course
