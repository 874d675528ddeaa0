// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Frm_word.h"

#include "shell/screens/LessonButtons.h"
#include "shell/screens/Leaving.h"
#include "shell/stage/ArabicText.h"
#include "shell/screens/Globals.h"
#include "shell/stage/HoverHighlight.h"
#include "shell/content/IniFile.h"
#include "shell/screens/Navigator.h"
#include "shell/content/NumberText.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/VoiceRecorder.h"

namespace course {


// Layout: the places of Frm_wordFacts.h; the hidden pair list `List1` has no place to speak of.

namespace {
const QString kList1 = QStringLiteral("List1");
const QString kMyWord = QStringLiteral("MyWord");
// The text colour of both words, and the colour HoverHighlight uses over them.
const QColor kWhite(255, 255, 255);

const ScreenFacts& kFacts = facts::Frm_word;

QString folder() { return DataRoot + kFacts.soundFolder; }
QString wordData() { return DataRoot + kFacts.dataFile; }
} // namespace

void Frm_word::design(Design& d)
{
    // Two labels, index 0 on the right and index 1 on the left, each speaking its own word when
    // clicked.
    d.array(WidgetKind::EffectLabel, kMyWord, 2, [this](Widget& label, int i) {
        label.geometry = kFacts.place(kMyWord, i);
        label.onClick = [this](int index) {
            // With no pair on show there is nothing to speak.
            const int pair = w(kList1).listIndex;
            if (pair < 0)
                return;
            // Sounds are numbered by the 0-based list position: the first word of a pair plays
            // "N.wav" and the second plays "-N.wav". With pair 2 selected, a click on label 1
            // plays "-2.wav".
            PlayAfterCurrent(folder() + (index == 0 ? QString() : QStringLiteral("-")) + NumberToText(pair) + QStringLiteral(".wav"));
        };
        label.onMouseMove = [this](int index, int, int, double, double) { HoverHighlight(*this, kMyWord, index, kWhite); };
    });
    // The learner neither sees nor uses the list: it only holds the pairs and the selection.
    d.add(WidgetKind::ListBox, kList1, -1, QRect(0, 0, 1500, 1000)).visible = false;
    AddRecorderWidgets(d, *this);
}

void Frm_word::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
    StyleArabicLabel(w(kMyWord, 0), 50, true, kWhite);
    StyleArabicLabel(w(kMyWord, 1), 50, true, kWhite);
    // List item n-1 names section "Word"+n, so position 2 reads section "Word3" while its sounds
    // stay numbered 2. A TotalWords of zero or less leaves the list empty.
    const qint16 total = Int16FromText(ReadIniString(QStringLiteral("intialization"), QStringLiteral("TotalWords"), wordData()));
    Widget& list = w(kList1);
    for (int n = 1; n <= total; ++n)
        list.items.append(QStringLiteral("Word") + NumberToText(n));
    // No pairs: nothing is selected, the words stay empty and the steps do nothing.
    list.listIndex = list.items.isEmpty() ? -1 : 0;
    // The selection is set first, because FillWord shows whatever listIndex holds.
    FillWord();
    PlayAfterCurrent(DataRoot + kFacts.promptSound);
    RecorderState = 1;
}

void Frm_word::onSkinPress(const QString& element)
{
    Widget& list = w(kList1);
    // Buttons that HandleLessonButton takes are finished there; only the paging buttons go on.
    if (HandleLessonButton(*this, element, kFacts.testScreen, RecorderState)) {
        return;
    } else if (element == QLatin1String("ButNext")) {
        // There is no wrapping: with three pairs, position 2 is the last and Next does nothing. An
        // empty list (-1) fails the first test.
        if (list.listIndex >= 0 && list.listIndex < list.items.size() - 1) {
            ++list.listIndex;
            FillWord();
        }
    } else if (element == QLatin1String("ButPrev")) {
        // Prev stops at the first pair.
        if (list.listIndex > 0) {
            --list.listIndex;
            FillWord();
        }
    }
}

void Frm_word::onBackgroundMouseMove(int, int, double, double)
{
    HoverHighlightBackground(*this, kMyWord, kWhite);
}

void Frm_word::FillWord()
{
    const Widget& list = w(kList1);
    // Returns with the words unchanged when nothing is selected, as on an empty list.
    if (list.listIndex < 0 || list.listIndex >= list.items.size())
        return;
    const QString section = list.items[list.listIndex];
    // W1 fills the right-hand label and W2 the left.
    w(kMyWord, 0).setCaption(ReadIniString(section, QStringLiteral("W1"), wordData()));
    w(kMyWord, 1).setCaption(ReadIniString(section, QStringLiteral("W2"), wordData()));
}

} // namespace course
