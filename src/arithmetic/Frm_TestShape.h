// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Frm_TestShape`: the shapes test. The name of a shape chosen at random is shown; the
// child presses the matching shape among the seven of the skin. Every press on a shape
// is counted right or wrong and a new name follows at once, for as long as the child likes.
#include "games/QuizCycle.h"
#include "arithmetic/Frm_TestShapeFacts.h"
#include "shell/screens/Screen.h"

namespace course {

class Frm_TestShape : public Screen {
public:
    static constexpr const char* kName = "Frm_TestShape";
    Frm_TestShape();
    void onLoad() override;
    void onSkinPress(const QString& element) override;

    // The shape asked for: the right answer is the element "Sh" & TargetShape.
    qint16 TargetShape = 0;

protected:
    void design(Design& d) override;

private:
    void NewShapeQuestion();

    // The counters and the way back; the test has no bank.
    QuizCycle quiz_;
};

} // namespace course
