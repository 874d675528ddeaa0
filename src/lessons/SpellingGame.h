// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spelling game: a word from a question bank is shown right to left with some letters
// missing, and the child drags letter tiles into the empty places; the whole word is then
// judged, and after a pause the next word comes. The alphabet test `Frm_TestHega` and the
// general game `Frm_GTestHega` differ only in bank, return screen and a 15-twip shift.
#include "games/QuizCycle.h"
#include "lessons/SpellingRows.h"
#include "shell/screens/Screen.h"

namespace course {

class SpellingGame : public QuizScreen {
public:
    explicit SpellingGame(const SpellingRow& row);

    void NewQuestion() { quiz_.newQuestion(); }
    void CheckSpelling();

    QString SpellWord;
    qint16 SlotCount = 0;

    // The alphabet of the tiles: the tag of labelword(k) is letter k.
    static const QString& alphabet();

protected:
    void designQuestion(Design& d) override;
    bool fillQuestion(const QString& section) override;

private:
    void hideLetters();
    void dropOn(int place, const Widget& source);
    QRect shifted(QRect r) const { return r.translated(-shift_, -shift_); }
    QRect placeOf(const QString& widget, int index = -1) const { return shifted(facts().place(widget, index)); }

    int shift_;
};

} // namespace course
