// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The addition and subtraction lessons: two operands picked on two keypads of the skin,
// "=" shows the result and speaks the exercise from its own recording. Both screens are
// one class, one screen per row of ArithmeticLessonRows.h; their facts records tell them
// apart: the skin with digits in ASCII shapes (the style at load) and the one with
// Arabic-Indic digits, the exercise recordings, the route to the other operation and the
// test.
#include "arithmetic/ArithmeticLessonRows.h"
#include "shell/screens/Screen.h"

namespace course {

class ArithmeticLesson : public Screen {
public:
    explicit ArithmeticLesson(const ArithmeticLessonRow& row);
    void onLoad() override;
    void onSkinPress(const QString& element) override;

protected:
    void design(Design& d) override;

private:
    void enterKey(int n);
    void showResult();
    void setDigitStyle(bool indic);

    bool subtraction_;
};

} // namespace course
