// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lessons that teach a small fixed set of words, one skin button per word: the button
// writes its word in one large label and speaks it. One screen per row of
// WordButtonsRows.h: `Frm_Eletgahat` (directions), `Frm_Famly` (family), `Frm_Seasons`.
#include "lessons/WordButtonsRows.h"
#include "shell/screens/Screen.h"

namespace course {

class WordButtonsLesson : public Screen {
public:
    explicit WordButtonsLesson(const WordButtonsRow& row) : Screen(row.facts), values_(row) {}
    void onLoad() override;
    void onSkinPress(const QString& element) override;

    const WordButtonsRow& values() const { return values_; }

protected:
    void design(Design& d) override;

private:
    void showWord(const WordButton& item);
    const WordButtonsRow& values_;
};

} // namespace course
