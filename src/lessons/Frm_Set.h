// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Frm_Set`: the songs. One Flash movie at a time with its title below it; "ButNext" and
// "ButPrev" step through the songs of the index file, each starting at once and playing
// once.
#include "lessons/Frm_SetFacts.h"
#include "shell/screens/Screen.h"

namespace course {

class Frm_Set : public Screen {
public:
    static constexpr const char* kName = "Frm_Set";
    Frm_Set() : Screen(facts::Frm_Set) {}
    void onLoad() override;
    void onSkinPress(const QString& element) override;

    QString IndexFile;
    qint16 ItemCount = 0;
    qint16 CurrentItem = 0;

protected:
    void design(Design& d) override;

private:
    void ShowSong();
};

} // namespace course
