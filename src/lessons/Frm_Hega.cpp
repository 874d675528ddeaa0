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

COURSE_REGISTER_SCREEN(Frm_Hega);

// Layout (twips: left, top, width, height), on the panels of the lesson's artwork. Words
// read right to left: word 1 on the right, each word under its picture.
//
//   MyLabel(0)   the letter            9150,  900, 2550, 2250
//   AniGIF6      slideshow toggle      9750, 3390, 1500, 1050
//   AniGIF1(0)   picture of word 1     6300,  930, 2400, 1920
//   MyWord(0)    word 1                6150, 2940, 2700,  750
//   AniGIF1(1)   picture of word 2     3450,  930, 2400, 1920
//   MyWord(1)    word 2                3300, 2940, 2700,  750
//   AniGIF1(2)   picture of word 3      600,  930, 2400, 1920
//   MyWord(2)    word 3                 450, 2940, 2700,  750
//   picmic       microphone            8460, 7020,  720,  720 (the recorder's usual place)

namespace {
const QString kMyWord = QStringLiteral("MyWord");
const QColor kRestAfterLabel(255, 128, 255);
const QColor kRestAfterBackground(0, 255, 0);
constexpr int kColumnLeft[3] = {6150, 3300, 450};

QString folder() { return DataRoot + QStringLiteral("Data\\SOUND\\Hega\\"); }
QString letterData() { return DataRoot + QStringLiteral("Data\\Hega.Ved"); }
} // namespace

void Frm_Hega::design(Design& d)
{
    d.add(WidgetKind::EffectLabel, QStringLiteral("MyLabel"), 0, QRect(9150, 900, 2550, 2250));
    d.array(WidgetKind::EffectLabel, kMyWord, 3, [this](Widget& w, int i) {
        w.geometry = QRect(kColumnLeft[i], 2940, 2700, 750);
        w.onClick = [this](int index) {
            if (SlideshowOn || CurrentLetter == 0)
                return;
            PlayAfterCurrent(folder() + NumberToText(CurrentLetter) + '-' + NumberToText(index + 1) + QStringLiteral(".wav"));
        };
        w.onMouseMove = [this](int index, int, int, double, double) { HoverHighlight(*this, kMyWord, index, kRestAfterLabel); };
    });
    d.array(WidgetKind::EffectImage, QStringLiteral("AniGIF1"), 3,
            [](Widget& w, int i) { w.geometry = QRect(kColumnLeft[i] + 150, 930, 2400, 1920); });
    Widget& toggle = d.add(WidgetKind::AnimatedPicture, QStringLiteral("AniGIF6"), -1, QRect(9750, 3390, 1500, 1050));
    toggle.setPicture(DesignPicture(QStringLiteral("slideshow")));
    toggle.stopAnimation(); // still until the child starts the slideshow
    toggle.onClick = [this](int) { toggleSlideshow(); };
    d.timer(QStringLiteral("Timer2"), 2000).onTick = [this] { nextLetter(); };
    d.timer(QStringLiteral("Timer3"), 4000).onTick = [this] { nextWord(); };
    AddRecorderWidgets(d, *this);
}

void Frm_Hega::onLoad()
{
    // Every visit starts as the first: no slideshow left running in the members while the
    // toggle stands still, and no word of a letter that is no longer on show.
    SlideshowOn = false;
    CurrentLetter = 0;
    WordStep = -1;
    ApplySkin(skin(), QStringLiteral("Hega.skn"), *this);
    StyleArabicLabel(w(QStringLiteral("MyLabel"), 0), 55, true, QColor(255, 255, 0));
    for (int i = 0; i < 3; ++i)
        StyleArabicLabel(w(kMyWord, i), 20, true, QColor(255, 192, 255));
    PlayAfterCurrent(folder() + QStringLiteral("001.wav"));
    SlideshowLetter = 0;
    RecorderState = 1;
}

void Frm_Hega::onSkinPress(const QString& element)
{
    if (HandleLessonButton(*this, element, QStringLiteral("Frm_TestHega"), RecorderState))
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
    w(QStringLiteral("MyLabel"), 0).setCaption(ReadIniString(section, QStringLiteral("Ch"), letterData()));
    for (int k = 1; k <= 3; ++k)
        w(kMyWord, k - 1).setCaption(ReadIniString(section, QStringLiteral("Word") + NumberToText(k), letterData()));
    PlayAfterCurrent(folder() + NumberToText(n) + QStringLiteral(".wav"));
    // Another letter chosen while this one's narration waited has shown its own pictures;
    // these would no longer match the words on show.
    if (CurrentLetter != n)
        return;
    for (int k = 1; k <= 3; ++k)
        if (Picture p = LoadPicture(folder() + NumberToText(n) + '-' + NumberToText(k) + QStringLiteral(".gif")))
            w(QStringLiteral("AniGIF1"), k - 1).setPicture(p);
}

void Frm_Hega::toggleSlideshow()
{
    Widget& toggle = w(QStringLiteral("AniGIF6"));
    if (toggle.isAnimating()) {
        toggle.stopAnimation();
        SlideshowOn = false;
        SlideshowLetter = 0;
        w(QStringLiteral("Timer2")).setEnabled(false);
        w(QStringLiteral("Timer3")).setEnabled(false);
        WordStep = -1;
    } else {
        toggle.startAnimation();
        SlideshowOn = true;
        w(QStringLiteral("Timer2")).setEnabled(true);
    }
}

void Frm_Hega::nextLetter()
{
    // Letter 28 is followed by letter 1, also when a tick comes inside the wait of the
    // one before, before that one has wrapped the count.
    SlideshowLetter = qint16(SlideshowLetter % 28 + 1);
    w(QStringLiteral("Timer3")).setInterval(1000);
    FillMyHerf(SlideshowLetter);
    if (SlideshowLetter == 28)
        SlideshowLetter = 0;
    w(QStringLiteral("Timer3")).setEnabled(true);
    w(QStringLiteral("Timer2")).setEnabled(false);
}

void Frm_Hega::nextWord()
{
    w(QStringLiteral("Timer3")).setInterval(4000);
    WordStep = qint16(WordStep + 1);
    if (WordStep == 3) {
        WordStep = -1;
        w(QStringLiteral("Timer3")).setEnabled(false);
        w(QStringLiteral("Timer2")).setEnabled(true);
        return;
    }
    PlayAfterCurrent(folder() + NumberToText(CurrentLetter) + '-' + NumberToText(WordStep + 1) + QStringLiteral(".wav"));
}

} // namespace course
