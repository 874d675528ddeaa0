// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Frm_elsla.h"

#include "shell/content/IniFile.h"
#include "shell/content/NumberText.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "platform/Logging.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/VoiceRecorder.h"

namespace course {


// Layout: the places of Frm_elslaFacts.h.

namespace {
const QString kText = QStringLiteral("MyLabel");
const QString kPicture = QStringLiteral("FXImage1");
// The skin's paging buttons, handed to PagedLesson through the constructor.
const PagingValues kPaging{QStringLiteral("ButNext"), QStringLiteral("ButPrev"), true};
const QString kTest = QStringLiteral("Frm_Test3Elsla");

// Both chooseTopic and FillLAbel build the topic's path here, so they read the same file: "Wodo"
// gives DataRoot + "Data\Elsala\Wodo.Ved".
QString topicFile(const QString& topic) { return DataRoot + facts::Frm_elsla.pictureFolder + topic + QStringLiteral(".Ved"); }
} // namespace

Frm_elsla::Frm_elsla() : PagedLesson(facts::Frm_elsla, kPaging) {}

void Frm_elsla::design(Design& d)
{
    Widget& text = d.add(WidgetKind::EffectLabel, kText, -1, facts().place(kText));
    text.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
    d.add(WidgetKind::EffectImage, kPicture, -1, facts().place(kPicture));
    AddRecorderWidgets(d, *this);
}

void Frm_elsla::onLoad()
{
    // Set before any recorder button can be pressed, since ButRecord and ButSound hand
    // RecorderState to the recorder calls.
    RecorderState = 1;
    ApplySkin(skin(), facts().skinFile, *this);
    chooseTopic(QStringLiteral("Wodo"));
}

void Frm_elsla::onSkinPress(const QString& element)
{
    if (element == QLatin1String("ButTest")) {
        // Checked before the sound is stopped, so a program without the test screen logs the gap
        // and leaves the lesson playing as it was.
        if (!Navigator::hasFactory(kTest)) {
            qCCritical(lcScreen) << "no screen" << kTest << "in this program: the lesson stays";
            return;
        }
        StopSound();
        HandOverTo(*this, kTest);
    } else if (element == QLatin1String("ButRecord")) {
        StartRecording(*this, RecorderState);
    } else if (element == QLatin1String("ButSound")) {
        StopRecordingAndPlay(*this, RecorderState);
    } else {
        handlePaging(element);
    }
}

// The button, x and y of the release are not used: the element name alone picks the topic.
void Frm_elsla::onSkinElementRelease(const QString& element, int, double, double)
{
    if (element == QLatin1String("Sala"))
        chooseTopic(QStringLiteral("Elsala"));
    else if (element == QLatin1String("Wodo"))
        chooseTopic(QStringLiteral("Wodo"));
}

void Frm_elsla::chooseTopic(const QString& topic)
{
    // FillLAbel finds its file and its sound letter from PrayerTopic, so the topic is set before
    // startList lists the new topic.
    PrayerTopic = topic;
    startList(topicFile(topic));
}

void Frm_elsla::FillLAbel()
{
    const QString file = topicFile(PrayerTopic);
    const QString section = itemSection();
    w(kText).setCaption(ReadIniString(section, QStringLiteral("Word"), file));
    // A step without its picture shows none rather than the previous step's.
    w(kPicture).setPicture(LoadPicture(DataRoot + facts::Frm_elsla.pictureFolder +
                                                         ReadIniString(section, QStringLiteral("PicName"), file) + QStringLiteral(".bmp")));
    // Any topic but "Elsala" takes "W". Step 3 of the prayer therefore plays DataRoot +
    // "Data\SOUND\Elsla\S3.wav".
    const QString letter = PrayerTopic == QLatin1String("Elsala") ? QStringLiteral("S") : QStringLiteral("W");
    // Stopping first cuts off the step before, so the new step is heard at once rather than after
    // the old narration ends.
    StopSound();
    PlayAfterCurrent(DataRoot + QStringLiteral("Data\\SOUND\\Elsla\\") + letter + NumberToText(CurrentItem) + QStringLiteral(".wav"));
}

} // namespace course
