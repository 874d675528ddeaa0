// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Frm_Computer.h"

#include "shell/content/IniFile.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/VoiceRecorder.h"

namespace course {


// Layout: the places of Frm_ComputerFacts.h.

namespace {
const QString kItemName = QStringLiteral("Txt1");
const QString kExplanation = QStringLiteral("Txt2");
const PagingValues kPaging{QStringLiteral("Next"), QStringLiteral("Prev"), true};

QString dataFile() { return DataRoot + facts::Frm_Computer.dataFile; }
} // namespace

Frm_Computer::Frm_Computer() : PagedLesson(facts::Frm_Computer, kPaging) {}

void Frm_Computer::design(Design& d)
{
    const FontSpec font{QStringLiteral("Simplified Arabic"), 15.75, true};
    d.add(WidgetKind::EffectLabel, kItemName, -1, facts().place(kItemName)).font = font;
    d.add(WidgetKind::EffectLabel, kExplanation, -1, facts().place(kExplanation)).font = font;
    AddRecorderWidgets(d, *this);
}

void Frm_Computer::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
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
    w(kItemName).setCaption(ReadIniString(section, QStringLiteral("W1"), dataFile()));
    w(kExplanation).setCaption(ReadIniString(section, QStringLiteral("W2"), dataFile()));
    PlayAfterCurrent(DataRoot + QStringLiteral("Data\\Sound\\Computer\\") + ReadIniString(section, QStringLiteral("sound"), dataFile()) + QStringLiteral(".wav"));
}

} // namespace course
