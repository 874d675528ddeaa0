#pragma once
// The addition and subtraction lessons: two operands picked on two keypads of the skin,
// "=" shows the result and speaks the exercise from its own recording. Both screens are
// one class; a row of facts tells them apart.
#include "shell/screens/Screen.h"

namespace course {

struct ArithmeticLessonRow {
    bool subtraction;
    QString westernSkin;  // digits in ASCII shapes (the style at load)
    QString indicSkin;    // digits in Arabic-Indic shapes
    QString folder;       // the exercise recordings, under DataRoot
    QString otherButton;  // the button to the other operation
    QString otherScreen;
    QString testScreen;
};

class ArithmeticLesson : public Screen {
public:
    ArithmeticLesson(const char* name, ArithmeticLessonRow row);
    QString designSkinFile() const override { return row_.westernSkin; }
    void onLoad() override;
    void onSkinPress(const QString& element) override;

    const ArithmeticLessonRow& row() const { return row_; }

protected:
    void design(Design& d) override;

private:
    void enterKey(int n);
    void showResult();
    void setDigitStyle(bool indic);

    ArithmeticLessonRow row_;
};

class Frm_Addtion : public ArithmeticLesson {
public:
    static constexpr const char* kName = "Frm_Addtion";
    Frm_Addtion();
};

class Frm_AdditionMin : public ArithmeticLesson {
public:
    static constexpr const char* kName = "Frm_AdditionMin";
    Frm_AdditionMin();
};

} // namespace course
