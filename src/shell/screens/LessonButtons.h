#pragma once
// The four buttons every recorder lesson answers the same way: "ButTest" opens its test,
// "ButExit" goes back to the main menu with the leaving sound, "ButRecord" and "ButSound"
// drive the recorder.
#include <QString>
#include <QtGlobal>

namespace course {

class Screen;

// True when `element` was one of the four (and has been acted on).
bool HandleLessonButton(Screen& lesson, const QString& element, const QString& testScreen, qint16& recorderState);

} // namespace course
