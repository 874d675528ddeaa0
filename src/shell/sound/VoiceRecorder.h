// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The voice recorder that every lesson screen carries: "ButRecord" starts a recording
// into the one shared recording file, "ButSound" stops it, saves it and plays it back;
// the microphone picture `picmic` blinks on `Timer1` meanwhile.
#include <QRect>
#include <QString>

namespace course {

class Design;
class Screen;

// The fixed recording file shared by all screens, outside the content tree.
QString RecordingPath();
void SetRecordingPath(const QString& fileSystemPath); // start-up and tests

// Adds `MMControl1`, `picmic` (hidden, at picmicTwips) and `Timer1` (500 ms, blinking
// picmic) to a screen's design.
void AddRecorderWidgets(Design& d, Screen& screen, QRect picmicTwips = QRect(8460, 7020, 720, 720));

// "ButRecord" and "ButSound" with the given state variable (RecorderState, or a screen's
// own member for screens whose cycle is independent).
void StartRecording(Screen& screen, qint16& state);
void StopRecordingAndPlay(Screen& screen, qint16& state);

} // namespace course
