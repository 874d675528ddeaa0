// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lessons that teach a small fixed set of words, one skin button per word (the
// WordButtonsLesson shape): one row per screen, its facts record and its values.
// Header-only, like the facts records.
#include "shell/screens/ScreenFacts.h"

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

struct WordButtonsRow {
    ScreenFacts facts; // skin, data file, narration folder, test, the label's place
    // 0: `MyLabel(0)`, an array of one; -1: a single `MyLabel` (its place is in the facts)
    int labelIndex;
    std::optional<LabelStyle> styleAtLoad; // none: the design's font and colour stay
    QColor designColour;
    QString section;                // of the facts' data file; no data file: the words are fixed texts
    std::vector<WordButton> buttons;
    bool directionsAnimation = false; // `AniGIF1`, the directions' animated picture
};

// The sound numbers follow the order of the recordings, not the order of the words.
inline const WordButtonsRow kWordButtonsRows[] = {
    {{
        .name = QStringLiteral("Frm_Eletgahat"),
        .skinFile = QStringLiteral("Eletgahat.skn"),
        .buttons = recorderLessonButtons() + QStringList{QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Left")},
        .dataFile = QStringLiteral("Data\\Etgah.Ved"),
        .soundFolder = QStringLiteral("Data\\SOUND\\ELetgahat\\"),
        .promptSound = QStringLiteral("Data\\SOUND\\ELetgahat\\001.wav"),
        .testScreen = QStringLiteral("Frm_TestEletgahat"),
        .returnScreen = QStringLiteral("Frm_Main"),
        // The word MyLabel(0) and the turning arrows AniGIF1.
        .places = places(QStringLiteral("MyLabel"), {{4275, 3090, 3705, 1545}}) + place(QStringLiteral("AniGIF1"), {6120, 7260, 2880, 2880}),
     },
     0, LabelStyle{45, QColor(255, 255, 0)}, QColor(255, 255, 0), QStringLiteral("Eletghat"),
     {{QStringLiteral("Up"), QStringLiteral("word1"), QStringLiteral("002.wav")},
      {QStringLiteral("Down"), QStringLiteral("word2"), QStringLiteral("004.wav")},
      {QStringLiteral("Right"), QStringLiteral("word3"), QStringLiteral("003.wav")},
      {QStringLiteral("Left"), QStringLiteral("word4"), QStringLiteral("005.wav")}},
     true},
    {{
        .name = QStringLiteral("Frm_Famly"),
        .skinFile = QStringLiteral("Famly.skn"),
        .buttons = recorderLessonButtons() + numberedNames(QStringLiteral("ch"), 1, 6),
        .dataFile = QStringLiteral("Data\\Famly.Ved"),
        .soundFolder = QStringLiteral("Data\\SOUND\\Famly\\"),
        .promptSound = QStringLiteral("Data\\SOUND\\Famly\\001.wav"),
        .testScreen = QStringLiteral("Frm_TestElosra"),
        .returnScreen = QStringLiteral("Frm_Main"),
        .places = places(QStringLiteral("MyLabel"), {{600, 1635, 4155, 2040}}), // the word, MyLabel(0)
     },
     0, LabelStyle{60, QColor(255, 0, 0)}, QColor(255, 0, 0), QStringLiteral("Famly"),
     {{QStringLiteral("ch1"), QStringLiteral("word1"), QStringLiteral("002.wav")},
      {QStringLiteral("ch2"), QStringLiteral("word2"), QStringLiteral("005.wav")},
      {QStringLiteral("ch3"), QStringLiteral("word3"), QStringLiteral("006.wav")},
      {QStringLiteral("ch4"), QStringLiteral("word4"), QStringLiteral("003.wav")},
      {QStringLiteral("ch5"), QStringLiteral("word5"), QStringLiteral("004.wav")},
      {QStringLiteral("ch6"), QStringLiteral("word6"), QStringLiteral("007.wav")}}},
    {{
        .name = QStringLiteral("Frm_Seasons"),
        .skinFile = QStringLiteral("Seasons.skn"),
        .buttons = recorderLessonButtons() + numberedNames(QStringLiteral("ch"), 1, 4),
        .soundFolder = QStringLiteral("Data\\SOUND\\Fasoel\\"),
        .promptSound = QStringLiteral("Data\\SOUND\\Fasoel\\001.wav"),
        .testScreen = QStringLiteral("Frm_Testseasons"),
        .returnScreen = QStringLiteral("Frm_Main"),
        .places = place(QStringLiteral("MyLabel"), {5490, 6795, 3030, 1245}), // the season's name
     },
     -1, std::nullopt, QColor(40, 90, 40), QString(),
     {{QStringLiteral("ch1"), QString::fromUtf8("الصيف"), QStringLiteral("002.wav")},
      {QStringLiteral("ch2"), QString::fromUtf8("الربيع"), QStringLiteral("003.wav")},
      {QStringLiteral("ch3"), QString::fromUtf8("الخريف"), QStringLiteral("004.wav")},
      {QStringLiteral("ch4"), QString::fromUtf8("الشتاء"), QStringLiteral("005.wav")}}},
};

} // namespace course
