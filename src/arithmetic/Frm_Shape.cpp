// SPDX-License-Identifier: GPL-3.0-or-later
#include "arithmetic/Frm_Shape.h"

#include "shell/content/IniFile.h"
#include "shell/screens/Globals.h"
#include "shell/screens/LessonButtons.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/VoiceRecorder.h"
#include "shell/stage/ArabicText.h"

namespace course {


// Layout: the places of Frm_ShapeFacts.h.

namespace {
const QString kMyWord = QStringLiteral("MyWord");

// One skin element and the content-root path of the recording that speaks its name.
struct ShapeSound {
    const char* element;
    const char* recording;
};
// The recordings do not follow the element order: "Sh1" speaks 004.wav and "Sh2" speaks 002.wav.
// 001.wav is left out because it is the introduction played at load.
constexpr ShapeSound kShapeSounds[] = {
    {"Sh1", "Data\\SOUND\\Shape\\004.wav"}, {"Sh2", "Data\\SOUND\\Shape\\002.wav"},
    {"Sh3", "Data\\SOUND\\Shape\\003.wav"}, {"Sh4", "Data\\SOUND\\Shape\\005.wav"},
    {"Sh5", "Data\\SOUND\\Shape\\006.wav"}, {"Sh6", "Data\\SOUND\\Shape\\007.wav"},
    {"Sh7", "Data\\SOUND\\Shape\\008.wav"},
};
} // namespace

QString Frm_Shape::shapeRecording(const QString& element)
{
    // A linear search over the seven entries; the first element name that matches gives the
    // recording.
    for (const ShapeSound& s : kShapeSounds)
        if (element == QLatin1String(s.element))
            return QString::fromLatin1(s.recording);
    // An empty string tells callers that the element is not a shape.
    return {};
}

void Frm_Shape::design(Design& d)
{
    Widget& name = d.add(WidgetKind::EffectLabel, kMyWord, 0, facts().place(kMyWord, 0));
    name.font = FontSpec{QStringLiteral("Simplified Arabic"), 69.75, true};
    AddRecorderWidgets(d, *this);
}

void Frm_Shape::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
    StyleArabicLabel(w(kMyWord, 0), 75, true, QColor(255, 255, 0));
    PlayAfterCurrent(DataRoot + QStringLiteral("Data\\SOUND\\Shape\\001.wav"));
    RecorderState = 1;
}

void Frm_Shape::onSkinPress(const QString& element)
{
    // The name is spoken only here; pointing at a shape shows it silently.
    const QString recording = shapeRecording(element);
    // A non-empty recording means a shape was pressed. Any other element goes to the shared lesson
    // buttons, with "Frm_TestShape" as the test screen.
    if (!recording.isEmpty())
        PlayAfterCurrent(DataRoot + recording);
    else
        HandleLessonButton(*this, element, QStringLiteral("Frm_TestShape"), RecorderState);
}

void Frm_Shape::onSkinElementEnter(const QString& element, double, double)
{
    // Pointing at anything but a shape leaves the last shape's name on show.
    if (shapeRecording(element).isEmpty())
        return;
    // The name is the "Word" key of the section named after the element, for example section
    // "Sh3", in Data\Shape.Ved.
    w(kMyWord, 0).setCaption(ReadIniString(element, QStringLiteral("Word"), DataRoot + QStringLiteral("Data\\Shape.Ved")));
}

} // namespace course
