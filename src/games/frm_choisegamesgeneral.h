// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `frm_choisegamesgeneral`: the games chooser. Four pictures, one per general game; the
// picture under the pointer is highlighted, a click opens its game, "ButExit" goes back to
// the main menu. The chooser keeps no state of its own.
#include "games/frm_choisegamesgeneralFacts.h"
#include "shell/screens/Screen.h"

namespace course {

class frm_choisegamesgeneral : public Screen {
public:
    static constexpr const char* kName = "frm_choisegamesgeneral";
    frm_choisegamesgeneral() : Screen(facts::frm_choisegamesgeneral) {}
    void onLoad() override;
    void onSkinPress(const QString& element) override;
    void onBackgroundMouseMove(int button, int shift, double x, double y) override;

    // The game behind picture i (0..3), "" for any other index.
    static QString gameOf(int index);
    // The two highlight settings a picture takes.
    static constexpr int kPlain = 0, kHighlighted = 3;

protected:
    void design(Design& d) override;

private:
    void highlightOnly(int index); // -1: none
    void open(int index);
};

} // namespace course
