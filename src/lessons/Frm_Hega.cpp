// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Frm_Hega.h"

#include "shell/screens/LessonButtons.h"
#include "shell/screens/Leaving.h"
#include "shell/stage/ArabicText.h"
#include "shell/design/DesignPicture.h"
#include "shell/screens/Globals.h"
#include "shell/stage/HoverHighlight.h"
#include "shell/content/IniFile.h"
#include "shell/screens/Navigator.h"
#include "shell/content/NumberText.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/VoiceRecorder.h"

namespace course {


// Layout: the places of Frm_HegaFacts.h, on the panels of the lesson's artwork.

namespace {
const QString kAniGIF1 = QStringLiteral("AniGIF1");
const QString kAniGIF6 = QStringLiteral("AniGIF6");
const QString kMyLabel = QStringLiteral("MyLabel");
const QString kTimer2 = QStringLiteral("Timer2");
const QString kTimer3 = QStringLiteral("Timer3");
const QString kMyWord = QStringLiteral("MyWord");
const QColor kRestAfterLabel(255, 128, 255);
const QColor kRestAfterBackground(0, 255, 0);
const ScreenFacts& kFacts = facts::Frm_Hega;

QString folder() { return DataRoot + kFacts.soundFolder; }
QString letterData() { return DataRoot + kFacts.dataFile; }
} // namespace

void Frm_Hega::design(Design& d)
{
    d.add(WidgetKind::EffectLabel, kMyLabel, 0, kFacts.place(kMyLabel, 0));
    d.array(WidgetKind::EffectLabel, kMyWord, 3, [this](Widget& w, int i) {
        w.geometry = kFacts.place(kMyWord, i);
        w.onClick = [this](int index) {
            if (SlideshowOn || CurrentLetter == 0)
                return;
            PlayAfterCurrent(folder() + NumberToText(CurrentLetter) + '-' + NumberToText(index + 1) + QStringLiteral(".wav"));
        };
        w.onMouseMove = [this](int index, int, int, double, double) { HoverHighlight(*this, kMyWord, index, kRestAfterLabel); };
    });
    d.array(WidgetKind::EffectImage, kAniGIF1, 3,
            [](Widget& w, int i) { w.geometry = kFacts.place(kAniGIF1, i); });
    Widget& toggle = d.add(WidgetKind::AnimatedPicture, kAniGIF6, -1, kFacts.place(kAniGIF6));
    // The running toggle turns its letters calmly: it only says that the slideshow is on,
    // and each turn repaints it while the child watches the letters beside it.
    toggle.setPicture(DesignPicture(QStringLiteral("slideshow"), 400));
    toggle.stopAnimation(); // still until the child starts the slideshow
    toggle.onClick = [this](int) { toggleSlideshow(); };
    d.timer(kTimer2, 2000).onTick = [this] { nextLetter(); };
    d.timer(kTimer3, 4000).onTick = [this] { nextWord(); };
    AddRecorderWidgets(d, *this);
}

void Frm_Hega::onLoad()
{
    // Every visit starts as the first: no slideshow left running in the members while the
    // toggle stands still, and no word of a letter that is no longer on show.
    SlideshowOn = false;
    CurrentLetter = 0;
    WordStep = -1;
    ApplySkin(skin(), facts().skinFile, *this);
    StyleArabicLabel(w(kMyLabel, 0), 55, true, QColor(255, 255, 0));
    for (int i = 0; i < 3; ++i)
        StyleArabicLabel(w(kMyWord, i), 20, true, QColor(255, 192, 255));
    PlayAfterCurrent(DataRoot + kFacts.promptSound);
    SlideshowLetter = 0;
    RecorderState = 1;
}

void Frm_Hega::onSkinPress(const QString& element)
{
    if (HandleLessonButton(*this, element, kFacts.testScreen, RecorderState))
        return;
    for (qint16 n = 1; n <= 28; ++n) {
        if (element != QStringLiteral("Ch") + NumberToText(n))
            continue;
        if (!SlideshowOn)
            FillMyHerf(n);
        return;
    }
}

void Frm_Hega::onBackgroundMouseMove(int, int, double, double)
{
    HoverHighlightBackground(*this, kMyWord, kRestAfterBackground);
}

void Frm_Hega::FillMyHerf(qint16 n)
{
    CurrentLetter = n;
    const QString section = QStringLiteral("Ch") + NumberToText(n);
    w(kMyLabel, 0).setCaption(ReadIniString(section, QStringLiteral("Ch"), letterData()));
    for (int k = 1; k <= 3; ++k)
        w(kMyWord, k - 1).setCaption(ReadIniString(section, QStringLiteral("Word") + NumberToText(k), letterData()));
    PlayAfterCurrent(folder() + NumberToText(n) + QStringLiteral(".wav"));
    // Another letter chosen while this one's narration waited has shown its own pictures;
    // these would no longer match the words on show.
    if (CurrentLetter != n)
        return;
    for (int k = 1; k <= 3; ++k)
        if (Picture p = LoadPicture(folder() + NumberToText(n) + '-' + NumberToText(k) + QStringLiteral(".gif")))
            w(kAniGIF1, k - 1).setPicture(p);
}

void Frm_Hega::toggleSlideshow()
{
    Widget& toggle = w(kAniGIF6);
    if (toggle.isAnimating()) {
        toggle.stopAnimation();
        SlideshowOn = false;
        SlideshowLetter = 0;
        w(kTimer2).setEnabled(false);
        w(kTimer3).setEnabled(false);
        WordStep = -1;
    } else {
        toggle.startAnimation();
        SlideshowOn = true;
        w(kTimer2).setEnabled(true);
    }
}

void Frm_Hega::nextLetter()
{
    // Letter 28 is followed by letter 1, also when a tick comes inside the wait of the
    // one before, before that one has wrapped the count.
    SlideshowLetter = qint16(SlideshowLetter % 28 + 1);
    w(kTimer3).setInterval(1000);
    FillMyHerf(SlideshowLetter);
    if (SlideshowLetter == 28)
        SlideshowLetter = 0;
    w(kTimer3).setEnabled(true);
    w(kTimer2).setEnabled(false);
}

void Frm_Hega::nextWord()
{
    w(kTimer3).setInterval(4000);
    WordStep = qint16(WordStep + 1);
    if (WordStep == 3) {
        WordStep = -1;
        w(kTimer3).setEnabled(false);
        w(kTimer2).setEnabled(true);
        return;
    }
    PlayAfterCurrent(folder() + NumberToText(CurrentLetter) + '-' + NumberToText(WordStep + 1) + QStringLiteral(".wav"));
}

} // namespace course
