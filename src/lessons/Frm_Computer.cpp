#include "lessons/Frm_Computer.h"

#include "shell/content/IniFile.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/VoiceRecorder.h"

namespace course {

COURSE_REGISTER_SCREEN(Frm_Computer);

// Layout (twips: left, top, width, height): the explanation in the middle, the name under it.
//
//   Txt1   the item's name          4605, 6210, 3465,  840
//   Txt2   the item's explanation   3615, 1305, 5565, 3195

namespace {
const PagingValues kPaging{QStringLiteral("Computer.skn"), QStringLiteral("Next"), QStringLiteral("Prev"), true};

QString dataFile() { return DataRoot + QStringLiteral("Data\\Computer.Ved"); }
} // namespace

Frm_Computer::Frm_Computer() : PagedLesson(kName, kPaging) {}

void Frm_Computer::design(Design& d)
{
    const FontSpec font{QStringLiteral("Simplified Arabic"), 15.75, true};
    d.add(WidgetKind::EffectLabel, QStringLiteral("Txt1"), -1, QRect(4605, 6210, 3465, 840)).font = font;
    d.add(WidgetKind::EffectLabel, QStringLiteral("Txt2"), -1, QRect(3615, 1305, 5565, 3195)).font = font;
    AddRecorderWidgets(d, *this);
}

void Frm_Computer::onLoad()
{
    ApplySkin(skin(), kPaging.skin, *this);
    // Ready to record at every visit, like every other lesson; a recording left running
    // when the child went away must not keep "ButRecord" dead here.
    ComputerRecorderState = 1;
    startList(dataFile());
}

void Frm_Computer::onSkinPress(const QString& element)
{
    // No test here: "ButTest" is not one of this screen's buttons.
    if (element == QLatin1String("ButRecord"))
        StartRecording(*this, ComputerRecorderState);
    else if (element == QLatin1String("ButSound"))
        StopRecordingAndPlay(*this, ComputerRecorderState);
    else
        handlePaging(element);
}

void Frm_Computer::FillLAbel()
{
    const QString section = itemSection();
    StopSound();
    w(QStringLiteral("Txt1")).setCaption(ReadIniString(section, QStringLiteral("W1"), dataFile()));
    w(QStringLiteral("Txt2")).setCaption(ReadIniString(section, QStringLiteral("W2"), dataFile()));
    PlayAfterCurrent(DataRoot + QStringLiteral("Data\\Sound\\Computer\\") + ReadIniString(section, QStringLiteral("sound"), dataFile()) + QStringLiteral(".wav"));
}

} // namespace course
