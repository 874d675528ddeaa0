// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Frm_word`: the words lesson. One pair of words at a time, each spoken when clicked;
// "ButNext" and "ButPrev" step through the pairs of Data\Words.Ved without wrapping.
#include "lessons/Frm_wordFacts.h"
#include "shell/screens/Screen.h"

namespace course {

class Frm_word : public Screen {
public:
    static constexpr const char* kName = "Frm_word";
    Frm_word() : Screen(facts::Frm_word) {}
    void onLoad() override;
    void onSkinPress(const QString& element) override;
    void onBackgroundMouseMove(int button, int shift, double x, double y) override;

    // Shows the pair selected in `List1`.
    void FillWord();

protected:
    void design(Design& d) override;
};

} // namespace course
