// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Frm_Timer`: the clock lesson. The big clock shows the time of day when the screen
// becomes active; then the child sets a time with the two spinners or by typing into
// their boxes, and the hands follow at once. Ten small clocks set and speak example times.
#include "lessons/Frm_TimerFacts.h"
#include "shell/screens/Screen.h"

#include <QColor>

namespace course {

class Frm_Timer : public Screen {
public:
    static constexpr const char* kName = "Frm_Timer";
    Frm_Timer() : Screen(facts::Frm_Timer) {}
    void onLoad() override;
    void onActivate() override;
    void onSkinPress(const QString& element) override;

    // Redraws the hands from the two text boxes.
    void DrawSetTime();

    float ClockCentreX = 0;
    float ClockCentreY = 0;
    double ClockRadius = 0;

    // Where a hand of the given value ends, in twips of the clock face: its angle is
    // value x 3.1415 / unitsPerHalfTurn radians clockwise from 12 (6 for the hour hand,
    // 30 for the minute hand).
    static QPointF HandEnd(QPointF centre, double value, double unitsPerHalfTurn, double length);

protected:
    void design(Design& d) override;

private:
    void drawHand(double value, double unitsPerHalfTurn, double length, int width, const QColor& colour);
    void showExample(int k);
};

} // namespace course
