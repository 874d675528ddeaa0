// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lessons that teach a small fixed set of words, one skin button per word: the button
// writes its word in one large label and speaks it. `Frm_Eletgahat` (directions),
// `Frm_Famly` (family) and `Frm_Seasons` (seasons) are this one shape with their own
// values.
#include "lessons/Frm_EletgahatFacts.h"
#include "lessons/Frm_FamlyFacts.h"
#include "lessons/Frm_SeasonsFacts.h"
#include "shell/screens/Screen.h"

#include <QColor>
#include <optional>
#include <vector>

namespace course {

struct WordButton {
    QString button; // skin button, compared exactly
    QString word;   // key of the data file, or the word itself on screens without a file
    QString sound;  // narration file in the screen's folder
};

struct LabelStyle {
    qint16 size;
    QColor colour;
};

struct WordButtonsValues {
    // 0: `MyLabel(0)`, an array of one; -1: a single `MyLabel` (its place is in the facts)
    int labelIndex;
    std::optional<LabelStyle> styleAtLoad; // none: the design's font and colour stay
    QColor designColour;
    QString section;                // of the facts' data file; no data file: the words are fixed texts
    std::vector<WordButton> buttons;
    bool directionsAnimation = false; // `AniGIF1`, the directions' animated picture
};

class WordButtonsLesson : public Screen {
public:
    WordButtonsLesson(const ScreenFacts& facts, const WordButtonsValues& values) : Screen(facts), values_(values) {}
    void onLoad() override;
    void onSkinPress(const QString& element) override;

    const WordButtonsValues& values() const { return values_; }

protected:
    void design(Design& d) override;

private:
    void showWord(const WordButton& item);
    const WordButtonsValues& values_;
};

class Frm_Eletgahat : public WordButtonsLesson {
public:
    static constexpr const char* kName = "Frm_Eletgahat";
    Frm_Eletgahat();
};

class Frm_Famly : public WordButtonsLesson {
public:
    static constexpr const char* kName = "Frm_Famly";
    Frm_Famly();
};

class Frm_Seasons : public WordButtonsLesson {
public:
    static constexpr const char* kName = "Frm_Seasons";
    Frm_Seasons();
};

} // namespace course
