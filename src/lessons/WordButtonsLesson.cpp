// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/WordButtonsLesson.h"

#include "shell/content/IniFile.h"
#include "shell/design/DesignPicture.h"
#include "shell/screens/Globals.h"
#include "shell/screens/LessonButtons.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/VoiceRecorder.h"
#include "shell/stage/ArabicText.h"

namespace course {

namespace {
const QString kLabel = QStringLiteral("MyLabel");
const QString kTurning = QStringLiteral("AniGIF1");
} // namespace

void WordButtonsLesson::design(Design& d)
{
    // The same index picks both the label and its place: -1 makes a single `MyLabel`, and 0 makes
    // element 0 of an array of one.
    Widget& label = d.add(WidgetKind::EffectLabel, kLabel, values_.labelIndex, facts().place(kLabel, values_.labelIndex));
    label.font = FontSpec{QStringLiteral("Simplified Arabic"), 36, true};
    label.foreColor = values_.designColour;
    // Only the directions row sets this; the arrows are started at design time, so they are
    // already turning when the screen opens.
    if (values_.directionsAnimation) {
        Widget& turning = d.add(WidgetKind::AnimatedPicture, kTurning, -1, facts().place(kTurning));
        turning.setPicture(DesignPicture(QStringLiteral("directions"), 400));
        turning.startAnimation();
    }
    AddRecorderWidgets(d, *this);
}

void WordButtonsLesson::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
    // The skin goes on first, and then the label is restyled with the row's size and colour. Rows
    // without `styleAtLoad` keep the font and colour set in `design`.
    if (values_.styleAtLoad)
        StyleArabicLabel(w(kLabel, values_.labelIndex), values_.styleAtLoad->size, true, values_.styleAtLoad->colour);
    PlayAfterCurrent(DataRoot + facts().promptSound);
    // Every lesson with a recorder is ready to record when it opens.
    RecorderState = 1;
}

void WordButtonsLesson::onSkinPress(const QString& element)
{
    // The shared lesson buttons (test, recorder) are tried before the word buttons, so a word
    // button with one of their names would never be reached.
    if (HandleLessonButton(*this, element, facts().testScreen, RecorderState))
        return;
    // The first row entry whose button matches wins; presses that match nothing are ignored.
    for (const WordButton& item : values_.buttons) {
        if (element == item.button) {
            showWord(item);
            return;
        }
    }
}

void WordButtonsLesson::showWord(const WordButton& item)
{
    // Without a data file, `item.word` is the text shown. With one, it is a key in the row's
    // section. For example, on `Frm_Famly`, "ch2" reads key "word2" of section "Famly" in
    // Data\Famly.Ved, then plays 005.wav from Data\SOUND\Famly\.
    const QString word = facts().dataFile.isEmpty() ? item.word : ReadIniString(values_.section, item.word, DataRoot + facts().dataFile);
    w(kLabel, values_.labelIndex).setCaption(word);
    PlayAfterCurrent(DataRoot + facts().soundFolder + item.sound);
}

} // namespace course
