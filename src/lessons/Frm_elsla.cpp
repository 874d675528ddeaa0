#include "lessons/Frm_elsla.h"

#include "shell/content/IniFile.h"
#include "shell/content/NumberText.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "platform/Logging.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/VoiceRecorder.h"

namespace course {

COURSE_REGISTER_SCREEN(Frm_elsla);

// Layout (twips: left, top, width, height): the step's text on the right, as Arabic is
// read, its picture on the left.
//
//   MyLabel    the step's text      5010, 1890, 3930, 3765
//   FXImage1   the step's picture   1980, 2130, 2865, 3300

namespace {
const PagingValues kPaging{QStringLiteral("Elsala.skn"), QStringLiteral("ButNext"), QStringLiteral("ButPrev"), true};
const QString kTest = QStringLiteral("Frm_Test3Elsla");

QString topicFile(const QString& topic) { return DataRoot + QStringLiteral("Data\\Elsala\\") + topic + QStringLiteral(".Ved"); }
} // namespace

Frm_elsla::Frm_elsla() : PagedLesson(kName, kPaging) {}

void Frm_elsla::design(Design& d)
{
    Widget& text = d.add(WidgetKind::EffectLabel, QStringLiteral("MyLabel"), -1, QRect(5010, 1890, 3930, 3765));
    text.font = FontSpec{QStringLiteral("Simplified Arabic"), 18, true};
    d.add(WidgetKind::EffectImage, QStringLiteral("FXImage1"), -1, QRect(1980, 2130, 2865, 3300));
    AddRecorderWidgets(d, *this);
}

void Frm_elsla::onLoad()
{
    RecorderState = 1;
    ApplySkin(skin(), kPaging.skin, *this);
    chooseTopic(QStringLiteral("Wodo"));
}

void Frm_elsla::onSkinPress(const QString& element)
{
    if (element == QLatin1String("ButTest")) {
        if (!Navigator::hasFactory(kTest)) {
            qCInfo(lcScreen) << kTest << "is not part of this program yet";
            return;
        }
        StopSound();
        ShowScreenNamed(kTest);
        UnloadScreen(*this);
    } else if (element == QLatin1String("ButRecord")) {
        StartRecording(*this, RecorderState);
    } else if (element == QLatin1String("ButSound")) {
        StopRecordingAndPlay(*this, RecorderState);
    } else {
        handlePaging(element);
    }
}

void Frm_elsla::onSkinElementRelease(const QString& element, int, double, double)
{
    if (element == QLatin1String("Sala"))
        chooseTopic(QStringLiteral("Elsala"));
    else if (element == QLatin1String("Wodo"))
        chooseTopic(QStringLiteral("Wodo"));
}

void Frm_elsla::chooseTopic(const QString& topic)
{
    PrayerTopic = topic;
    startList(topicFile(topic));
}

void Frm_elsla::FillLAbel()
{
    const QString file = topicFile(PrayerTopic);
    const QString section = itemSection();
    w(QStringLiteral("MyLabel")).setCaption(ReadIniString(section, QStringLiteral("Word"), file));
    // A step without its picture shows none rather than the previous step's.
    w(QStringLiteral("FXImage1")).setPicture(LoadPicture(DataRoot + QStringLiteral("Data\\Elsala\\") +
                                                         ReadIniString(section, QStringLiteral("PicName"), file) + QStringLiteral(".bmp")));
    const QString letter = PrayerTopic == QLatin1String("Elsala") ? QStringLiteral("S") : QStringLiteral("W");
    StopSound();
    PlayAfterCurrent(DataRoot + QStringLiteral("Data\\SOUND\\Elsla\\") + letter + NumberToText(CurrentItem) + QStringLiteral(".wav"));
}

} // namespace course
