#pragma once
// `Frm_TestTime`: the clock test. A clock picture, named by the question's number, and
// three written times; the child clicks the time the clock shows.
#include "games/QuizCycle.h"
#include "shell/screens/Screen.h"

namespace course {

class Frm_TestTime : public Screen {
public:
    static constexpr const char* kName = "Frm_TestTime";
    Frm_TestTime();
    QString designSkinFile() const override { return QStringLiteral("Testtime.skn"); }
    void onLoad() override;
    void onSkinPress(const QString& element) override;

    QuizCycle& quiz() { return quiz_; }

protected:
    void design(Design& d) override;

private:
    bool fillQuestion(const QString& section);
    void judge(int index);

    QuizCycle quiz_;
};

} // namespace course
