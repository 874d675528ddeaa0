// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Frm_Month`: the months lesson. Twelve labels show the month names of the Gregorian or
// the Hijri calendar; a click speaks the month, the two calendar buttons switch.
#include "lessons/Frm_MonthFacts.h"
#include "shell/screens/Screen.h"

namespace course {

class Frm_Month : public Screen {
public:
    static constexpr const char* kName = "Frm_Month";
    Frm_Month() : Screen(facts::Frm_Month) {}
    void onLoad() override;
    void onSkinPress(const QString& element) override;
    void onBackgroundMouseMove(int button, int shift, double x, double y) override;

    // Put the Gregorian / Hijri names on the labels.
    void fillMelade();
    void fillhigre();

    // 1 Gregorian, 2 Hijri.
    qint16 CalendarMode = 0;

protected:
    void design(Design& d) override;

private:
    void fill(const QString& file, qint16 mode);
};

} // namespace course
