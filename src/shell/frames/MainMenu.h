// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Frm_Main`: the hub. One skin button per destination, an animation that replays every
// minute and an assistant that opens the help.
#include "shell/frames/Frm_MainFacts.h"
#include "shell/screens/Screen.h"

namespace course {

class Frm_Main : public Screen {
public:
    static constexpr const char* kName = "Frm_Main";
    Frm_Main() : Screen(facts::Frm_Main) {}
    void onLoad() override;
    void onActivate() override;
    void onSkinPress(const QString& element) override;

    // Buttons in the order they are compared, with their destination screens.
    static const std::vector<std::pair<QString, QString>>& destinations();

protected:
    void design(Design& d) override;
};

} // namespace course
