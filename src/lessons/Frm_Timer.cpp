// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Frm_Timer.h"

#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "shell/content/NumberText.h"
#include "shell/design/DesignPicture.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"

#include <array>
#include <cmath>

namespace course {


namespace {
const QString kFace = QStringLiteral("Picture1");
const QString kHourBox = QStringLiteral("TxtHouer");
const QString kMinuteBox = QStringLiteral("txtmin");
const QString kHourSpinner = QStringLiteral("UpDown2");
const QString kMinuteSpinner = QStringLiteral("UpDown1");
const QString kExamples = QStringLiteral("FXImage1");

// The lesson's own approximation of pi, which the example pictures were drawn with too.
constexpr double kHalfTurn = 3.1415;
constexpr double kHourLength = 900, kMinuteLength = 1200;
constexpr double kHoursPerHalfTurn = 6, kMinutesPerHalfTurn = 30;

struct Example {
    int hour, minute; // spinner values; a full hour is minute 60, the hand at 12
    const char* narration;
};
constexpr std::array<Example, 10> kExampleTimes{{{2, 60, "000.wav"}, {3, 60, "001.wav"}, {3, 5, "002.wav"}, {3, 10, "003.wav"},
                                              {3, 15, "004.wav"}, {3, 20, "005.wav"}, {3, 30, "006.wav"}, {3, 40, "007.wav"},
                                              {3, 45, "008.wav"}, {3, 50, "009.wav"}}};

void timeBox(Widget& box)
{
    box.setText(QStringLiteral("1"));
    box.alignment = Qt::AlignCenter;
    box.font = FontSpec{QStringLiteral("Simplified Arabic"), 15.75, true};
}
} // namespace

QPointF Frm_Timer::HandEnd(QPointF centre, double value, double unitsPerHalfTurn, double length)
{
    // A value too large to turn into an angle ("1e999") leaves the hand at 12.
    const double angle = std::isfinite(value) ? value * kHalfTurn / unitsPerHalfTurn : 0.0;
    return QPointF(centre.x() + std::sin(angle) * length, centre.y() - std::cos(angle) * length);
}

void Frm_Timer::design(Design& d)
{
    Widget& face = d.add(WidgetKind::PictureBox, kFace, -1, facts().place(kFace));
    face.setPicture(DesignPicture(QStringLiteral("clock-dial")));
    face.backColor = Qt::white;

    // The hour box comes first so that typing goes to it until the child picks the other.
    Widget& hours = d.add(WidgetKind::TextBox, kHourBox, -1, facts().place(kHourBox));
    timeBox(hours);
    hours.onTextChanged = [this](int) { DrawSetTime(); };
    Widget& minutes = d.add(WidgetKind::TextBox, kMinuteBox, -1, facts().place(kMinuteBox));
    timeBox(minutes);
    minutes.onTextChanged = [this](int) { DrawSetTime(); };

    // The spinners start where the boxes do, so the first arrow press goes on from "1".
    Widget& hourSpinner = d.add(WidgetKind::Spinner, kHourSpinner, -1, facts().place(kHourSpinner));
    hourSpinner.minimum = 1;
    hourSpinner.maximum = 12;
    hourSpinner.setValue(1);
    hourSpinner.onChange = [this](int) { w(kHourBox).setText(NumberToText(w(kHourSpinner).value())); };
    Widget& minuteSpinner = d.add(WidgetKind::Spinner, kMinuteSpinner, -1, facts().place(kMinuteSpinner));
    minuteSpinner.minimum = 0;
    minuteSpinner.maximum = 60;
    minuteSpinner.setValue(1);
    minuteSpinner.onChange = [this](int) { w(kMinuteBox).setText(NumberToText(w(kMinuteSpinner).value())); };

    d.array(WidgetKind::EffectImage, kExamples, int(kExampleTimes.size()), [this](Widget& example, int k) {
        example.geometry = facts().place(kExamples, k);
        example.setPicture(DesignPicture(QStringLiteral("clock-example") + NumberToText(k)));
        example.onClick = [this](int index) { showExample(index); };
    });
}

void Frm_Timer::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
    const QRect face = w(kFace).geometry;
    ClockCentreY = float(face.height() / 2.0);
    ClockCentreX = float(face.width() / 2.0);
    ClockRadius = 1000;
}

void Frm_Timer::drawHand(double value, double unitsPerHalfTurn, double length, int width, const QColor& colour)
{
    Widget& face = w(kFace);
    face.lineWidth = width;
    const QPointF centre(ClockCentreX, ClockCentreY);
    face.drawLine(centre, HandEnd(centre, value, unitsPerHalfTurn, length), colour);
}

void Frm_Timer::onActivate()
{
    // The time of day once per activation; the hands do not move on while the screen stays.
    Widget& face = w(kFace);
    face.clearDrawing();
    face.lineWidth = 4;
    face.drawCircle(QPointF(ClockCentreX, ClockCentreY), ClockRadius);
    const double seconds = platform().scheduler ? platform().scheduler->secondsSinceMidnight() : 0.0;
    const int minuteOfDay = int(seconds / 60) % (24 * 60);
    drawHand(minuteOfDay / 60, kHoursPerHalfTurn, kHourLength, 4, QColor(0, 255, 255));
    drawHand(minuteOfDay % 60, kMinutesPerHalfTurn, kMinuteLength, 3, QColor(255, 255, 0));
}

void Frm_Timer::DrawSetTime()
{
    w(kFace).clearDrawing(); // the circle of the present time goes too
    // The hour hand stands at the hour alone; it does not move on with the minutes.
    drawHand(NumberFromTypedText(w(kHourBox).text()), kHoursPerHalfTurn, kHourLength, 4, QColor(255, 0, 0));
    drawHand(NumberFromTypedText(w(kMinuteBox).text()), kMinutesPerHalfTurn, kMinuteLength, 3, QColor(0, 0, 255));
}

void Frm_Timer::showExample(int k)
{
    if (k < 0 || k >= int(kExampleTimes.size()))
        return;
    StopSound();
    const Example& e = kExampleTimes[size_t(k)];
    w(kHourSpinner).setValue(e.hour);
    w(kMinuteSpinner).setValue(e.minute);
    // A spinner already at the example's value raises no change, yet the box may hold
    // something typed since: the boxes must show the example's time in every case.
    w(kHourBox).setText(NumberToText(e.hour));
    w(kMinuteBox).setText(NumberToText(e.minute));
    PlayAfterCurrent(DataRoot + facts().soundFolder + QString::fromLatin1(e.narration));
}

void Frm_Timer::onSkinPress(const QString& element)
{
    if (element == QLatin1String("ButTest")) {
        StopSound();
        HandOverTo(*this, facts().testScreen);
    } else if (element == QLatin1String("ButExit")) {
        // The lesson leaves without the leaving sound.
        StopSound();
        HandOverTo(*this, facts().returnScreen);
    }
}

} // namespace course
