// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Frm_dic`: the picture dictionary. Sixteen categories ("C1" to "C16"), one word with its
// picture at a time; the word is spoken only when the child asks with "ButSound".
#include "lessons/Frm_dicFacts.h"
#include "lessons/PagedLesson.h"

namespace course {

class Frm_dic : public PagedLesson {
public:
    static constexpr const char* kName = "Frm_dic";
    Frm_dic();
    void onLoad() override;
    void onSkinPress(const QString& element) override;

    // Puts word `CurrentItem` of the category on show, silently.
    void ShowDictionaryWord();

    QString CategoryFile;

protected:
    void design(Design& d) override;
    void showItem() override { ShowDictionaryWord(); }

private:
    void chooseCategory(int k);
};

} // namespace course
