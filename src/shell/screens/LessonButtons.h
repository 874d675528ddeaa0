// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four buttons every recorder lesson answers the same way: "ButTest" opens its test,
// "ButExit" goes back to the main menu with the leaving sound, "ButRecord" and "ButSound"
// drive the recorder.
#include <QString>
#include <QtGlobal>

namespace course {

class Screen;

// Whether "ButTest" and "ButExit" silence the lesson's narration before they act.
enum class StopFirst { No, Yes };

// True when `element` was one of the four (and has been acted on).
bool HandleLessonButton(Screen& lesson, const QString& element, const QString& testScreen, qint16& recorderState,
                        StopFirst stop = StopFirst::No);

} // namespace course
