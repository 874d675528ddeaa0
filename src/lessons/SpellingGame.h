#pragma once
// The spelling game: a word from a question bank is shown right to left with some letters
// missing, and the child drags letter tiles into the empty places; the whole word is then
// judged, and after a pause the next word comes. The alphabet test `Frm_TestHega` and the
// general game `Frm_GTestHega` differ only in bank, return screen and a 15-twip shift.
#include "games/QuizCycle.h"
#include "shell/screens/Screen.h"

namespace course {

class SpellingGame : public Screen {
public:
    SpellingGame(const char* name, const QString& bankFolder, const QString& returnScreen, int shiftTwips);
    QString designSkinFile() const override { return QStringLiteral("TestOfElHega.skn"); }
    void onLoad() override;
    void onSkinPress(const QString& element) override;

    void NewQuestion() { quiz_.newQuestion(); }
    void CheckSpelling();
    QuizCycle& quiz() { return quiz_; }

    QString SpellWord;
    qint16 SlotCount = 0;

    // The alphabet of the tiles: the tag of labelword(k) is letter k.
    static const QString& alphabet();

protected:
    void design(Design& d) override;

private:
    bool fillQuestion(const QString& section);
    void hideLetters();
    void dropOn(int place, const Widget& source);
    QRect shifted(QRect r) const { return r.translated(-shift_, -shift_); }

    int shift_;
    QuizCycle quiz_;
};

class Frm_TestHega : public SpellingGame {
public:
    static constexpr const char* kName = "Frm_TestHega";
    Frm_TestHega();
};

class Frm_GTestHega : public SpellingGame {
public:
    static constexpr const char* kName = "Frm_GTestHega";
    Frm_GTestHega();
};

// Design place of the tile labelword(k), k = 0..27, on `Frm_TestHega` (twips).
QRect SpellingTileRect(int k);

} // namespace course
