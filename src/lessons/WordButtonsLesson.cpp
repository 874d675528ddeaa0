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
    Widget& label = d.add(WidgetKind::EffectLabel, kLabel, values_.labelIndex, facts().place(kLabel, values_.labelIndex));
    label.font = FontSpec{QStringLiteral("Simplified Arabic"), 36, true};
    label.foreColor = values_.designColour;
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
    if (values_.styleAtLoad)
        StyleArabicLabel(w(kLabel, values_.labelIndex), values_.styleAtLoad->size, true, values_.styleAtLoad->colour);
    PlayAfterCurrent(DataRoot + facts().promptSound);
    // Every lesson with a recorder is ready to record when it opens.
    RecorderState = 1;
}

void WordButtonsLesson::onSkinPress(const QString& element)
{
    if (HandleLessonButton(*this, element, facts().testScreen, RecorderState))
        return;
    for (const WordButton& item : values_.buttons) {
        if (element == item.button) {
            showWord(item);
            return;
        }
    }
}

void WordButtonsLesson::showWord(const WordButton& item)
{
    const QString word = facts().dataFile.isEmpty() ? item.word : ReadIniString(values_.section, item.word, DataRoot + facts().dataFile);
    w(kLabel, values_.labelIndex).setCaption(word);
    PlayAfterCurrent(DataRoot + facts().soundFolder + item.sound);
}

// The sound numbers follow the order of the recordings, not the order of the words.

namespace {
const WordButtonsValues kDirections{
    0, LabelStyle{45, QColor(255, 255, 0)}, QColor(255, 255, 0), QStringLiteral("Eletghat"),
    {{QStringLiteral("Up"), QStringLiteral("word1"), QStringLiteral("002.wav")},
     {QStringLiteral("Down"), QStringLiteral("word2"), QStringLiteral("004.wav")},
     {QStringLiteral("Right"), QStringLiteral("word3"), QStringLiteral("003.wav")},
     {QStringLiteral("Left"), QStringLiteral("word4"), QStringLiteral("005.wav")}},
    true};

const WordButtonsValues kFamily{
    0, LabelStyle{60, QColor(255, 0, 0)}, QColor(255, 0, 0), QStringLiteral("Famly"),
    {{QStringLiteral("ch1"), QStringLiteral("word1"), QStringLiteral("002.wav")},
     {QStringLiteral("ch2"), QStringLiteral("word2"), QStringLiteral("005.wav")},
     {QStringLiteral("ch3"), QStringLiteral("word3"), QStringLiteral("006.wav")},
     {QStringLiteral("ch4"), QStringLiteral("word4"), QStringLiteral("003.wav")},
     {QStringLiteral("ch5"), QStringLiteral("word5"), QStringLiteral("004.wav")},
     {QStringLiteral("ch6"), QStringLiteral("word6"), QStringLiteral("007.wav")}}};

const WordButtonsValues kSeasons{
    -1, std::nullopt, QColor(40, 90, 40), QString(),
    {{QStringLiteral("ch1"), QString::fromUtf8("الصيف"), QStringLiteral("002.wav")},
     {QStringLiteral("ch2"), QString::fromUtf8("الربيع"), QStringLiteral("003.wav")},
     {QStringLiteral("ch3"), QString::fromUtf8("الخريف"), QStringLiteral("004.wav")},
     {QStringLiteral("ch4"), QString::fromUtf8("الشتاء"), QStringLiteral("005.wav")}}};
} // namespace

Frm_Eletgahat::Frm_Eletgahat() : WordButtonsLesson(facts::Frm_Eletgahat, kDirections) {}
Frm_Famly::Frm_Famly() : WordButtonsLesson(facts::Frm_Famly, kFamily) {}
Frm_Seasons::Frm_Seasons() : WordButtonsLesson(facts::Frm_Seasons, kSeasons) {}

COURSE_REGISTER_SCREEN(Frm_Eletgahat);
COURSE_REGISTER_SCREEN(Frm_Famly);
COURSE_REGISTER_SCREEN(Frm_Seasons);

} // namespace course
