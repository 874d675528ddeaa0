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

void WordButtonsLesson::design(Design& d)
{
    Widget& label = d.add(WidgetKind::EffectLabel, QStringLiteral("MyLabel"), values_.labelIndex, values_.labelPlace);
    label.font = FontSpec{QStringLiteral("Simplified Arabic"), 36, true};
    label.foreColor = values_.designColour;
    if (values_.directionsAnimation) {
        Widget& turning = d.add(WidgetKind::AnimatedPicture, QStringLiteral("AniGIF1"), -1, QRect(6120, 7260, 2880, 2880));
        turning.setPicture(DesignPicture(QStringLiteral("directions"), 400));
        turning.startAnimation();
    }
    AddRecorderWidgets(d, *this);
}

void WordButtonsLesson::onLoad()
{
    ApplySkin(skin(), values_.skin, *this);
    if (values_.styleAtLoad)
        StyleArabicLabel(w(QStringLiteral("MyLabel"), values_.labelIndex), values_.styleAtLoad->size, true, values_.styleAtLoad->colour);
    PlayAfterCurrent(DataRoot + values_.folder + QStringLiteral("001.wav"));
    // Every lesson with a recorder is ready to record when it opens.
    RecorderState = 1;
}

void WordButtonsLesson::onSkinPress(const QString& element)
{
    if (HandleLessonButton(*this, element, values_.test, RecorderState))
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
    const QString word = values_.dataFile.isEmpty() ? item.word : ReadIniString(values_.section, item.word, DataRoot + values_.dataFile);
    w(QStringLiteral("MyLabel"), values_.labelIndex).setCaption(word);
    PlayAfterCurrent(DataRoot + values_.folder + item.sound);
}

// The sound numbers follow the order of the recordings, not the order of the words.

namespace {
const WordButtonsValues kDirections{
    QStringLiteral("Eletgahat.skn"), 0, QRect(4275, 3090, 3705, 1545), LabelStyle{45, QColor(255, 255, 0)}, QColor(255, 255, 0),
    QStringLiteral("Data\\SOUND\\ELetgahat\\"), QStringLiteral("Data\\Etgah.Ved"), QStringLiteral("Eletghat"),
    QStringLiteral("Frm_TestEletgahat"),
    {{QStringLiteral("Up"), QStringLiteral("word1"), QStringLiteral("002.wav")},
     {QStringLiteral("Down"), QStringLiteral("word2"), QStringLiteral("004.wav")},
     {QStringLiteral("Right"), QStringLiteral("word3"), QStringLiteral("003.wav")},
     {QStringLiteral("Left"), QStringLiteral("word4"), QStringLiteral("005.wav")}},
    true};

const WordButtonsValues kFamily{
    QStringLiteral("Famly.skn"), 0, QRect(600, 1635, 4155, 2040), LabelStyle{60, QColor(255, 0, 0)}, QColor(255, 0, 0),
    QStringLiteral("Data\\SOUND\\Famly\\"), QStringLiteral("Data\\Famly.Ved"), QStringLiteral("Famly"),
    QStringLiteral("Frm_TestElosra"),
    {{QStringLiteral("ch1"), QStringLiteral("word1"), QStringLiteral("002.wav")},
     {QStringLiteral("ch2"), QStringLiteral("word2"), QStringLiteral("005.wav")},
     {QStringLiteral("ch3"), QStringLiteral("word3"), QStringLiteral("006.wav")},
     {QStringLiteral("ch4"), QStringLiteral("word4"), QStringLiteral("003.wav")},
     {QStringLiteral("ch5"), QStringLiteral("word5"), QStringLiteral("004.wav")},
     {QStringLiteral("ch6"), QStringLiteral("word6"), QStringLiteral("007.wav")}}};

const WordButtonsValues kSeasons{
    QStringLiteral("Seasons.skn"), -1, QRect(5490, 6795, 3030, 1245), std::nullopt, QColor(40, 90, 40),
    QStringLiteral("Data\\SOUND\\Fasoel\\"), QString(), QString(),
    QStringLiteral("Frm_Testseasons"),
    {{QStringLiteral("ch1"), QString::fromUtf8("الصيف"), QStringLiteral("002.wav")},
     {QStringLiteral("ch2"), QString::fromUtf8("الربيع"), QStringLiteral("003.wav")},
     {QStringLiteral("ch3"), QString::fromUtf8("الخريف"), QStringLiteral("004.wav")},
     {QStringLiteral("ch4"), QString::fromUtf8("الشتاء"), QStringLiteral("005.wav")}}};
} // namespace

Frm_Eletgahat::Frm_Eletgahat() : WordButtonsLesson(kName, kDirections) {}
Frm_Famly::Frm_Famly() : WordButtonsLesson(kName, kFamily) {}
Frm_Seasons::Frm_Seasons() : WordButtonsLesson(kName, kSeasons) {}

COURSE_REGISTER_SCREEN(Frm_Eletgahat);
COURSE_REGISTER_SCREEN(Frm_Famly);
COURSE_REGISTER_SCREEN(Frm_Seasons);

} // namespace course
