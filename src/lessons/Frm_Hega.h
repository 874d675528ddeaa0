// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Frm_Hega`: the alphabet lesson. A letter button shows the letter, three example words
// and their pictures and speaks the letter; a word click speaks the word; the toggle
// `AniGIF6` runs a slideshow through all 28 letters and their words.
#include "lessons/Frm_HegaFacts.h"
#include "shell/screens/Screen.h"

namespace course {

class Frm_Hega : public Screen {
public:
    static constexpr const char* kName = "Frm_Hega";
    Frm_Hega() : Screen(facts::Frm_Hega) {}
    void onLoad() override;
    void onSkinPress(const QString& element) override;
    void onBackgroundMouseMove(int button, int shift, double x, double y) override;

    // Shows letter n (1 to 28): texts, narration, then the pictures.
    void FillMyHerf(qint16 n);

    bool SlideshowOn = false;
    qint16 CurrentLetter = 0;
    qint16 WordStep = -1;
    qint16 SlideshowLetter = 0;

protected:
    void design(Design& d) override;

private:
    void toggleSlideshow();
    void nextLetter(); // Timer2
    void nextWord();   // Timer3
};

} // namespace course
