#pragma once
// `Frm_TestWord`: the opposites test of the words lesson. A word is shown with three
// candidates; the child clicks its opposite.
#include "games/QuizCycle.h"
#include "shell/screens/Screen.h"

namespace course {

class Frm_TestWord : public Screen {
public:
    static constexpr const char* kName = "Frm_TestWord";
    Frm_TestWord();
    QString designSkinFile() const override { return QStringLiteral("Test3Word.skn"); }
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
