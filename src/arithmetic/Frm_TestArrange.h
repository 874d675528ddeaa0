#pragma once
// `Frm_TestArrange`: the arrange test. Each question of its bank shows a picture and three
// words in a row of frames; the child clicks the word that names the picture.
#include "games/QuizCycle.h"
#include "shell/screens/Screen.h"

namespace course {

class Frm_TestArrange : public Screen {
public:
    static constexpr const char* kName = "Frm_TestArrange";
    Frm_TestArrange();
    QString designSkinFile() const override { return QStringLiteral("TestArrange.skn"); }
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
