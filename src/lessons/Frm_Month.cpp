// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessons/Frm_Month.h"

#include "shell/content/IniFile.h"
#include "shell/content/NumberText.h"
#include "shell/screens/Globals.h"
#include "shell/screens/LessonButtons.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/VoiceRecorder.h"
#include "shell/stage/ArabicText.h"
#include "shell/stage/HoverHighlight.h"

namespace course {


namespace {
const QString kMyLabel = QStringLiteral("MyLabel");
// The labels are styled with this colour in onLoad, and the same colour is handed to both hover
// highlight calls.
const QColor kRest(255, 128, 255);


QString folder() { return DataRoot + facts::Frm_Month.soundFolder; }
} // namespace

void Frm_Month::design(Design& d)
{
    // The click handler reads CalendarMode when the click comes, so switching calendars changes
    // which sound a label plays without touching the widgets.
    d.array(WidgetKind::EffectLabel, kMyLabel, 12, [this](Widget& label, int i) {
        label.geometry = facts().place(kMyLabel, i);
        label.onClick = [this](int index) {
            // Label 3 plays 3.wav in Gregorian mode and -3.wav in Hijri mode; while CalendarMode
            // is still 0 a click plays nothing.
            if (CalendarMode == 1)
                PlayAfterCurrent(folder() + NumberToText(index) + QStringLiteral(".wav"));
            else if (CalendarMode == 2)
                PlayAfterCurrent(folder() + QStringLiteral("-") + NumberToText(index) + QStringLiteral(".wav"));
        };
        label.onMouseMove = [this](int index, int, int, double, double) { HoverHighlight(*this, kMyLabel, index, kRest); };
    });
    AddRecorderWidgets(d, *this);
}

void Frm_Month::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
    for (int i = 0; i < 12; ++i)
        StyleArabicLabel(w(kMyLabel, i), 18, true, kRest);
    // Filling before the prompt sets CalendarMode to 1, so the Gregorian names show and clicks
    // speak from the first moment.
    fillMelade();
    PlayAfterCurrent(DataRoot + facts().promptSound);
    RecorderState = 1;
}

void Frm_Month::onSkinPress(const QString& element)
{
    // This lesson has no test of its own.
    if (element == QLatin1String("ButTest"))
        return;
    // No test screen is passed, since ButTest has already been swallowed above.
    if (HandleLessonButton(*this, element, QString(), RecorderState))
        return;
    // Each calendar button refills the names and then plays its own introduction: 003.wav for
    // Hijri, 002.wav for Gregorian.
    if (element == QLatin1String("ButHegre")) {
        fillhigre();
        PlayAfterCurrent(folder() + QStringLiteral("003.wav"));
    } else if (element == QLatin1String("Butmelade")) {
        fillMelade();
        PlayAfterCurrent(folder() + QStringLiteral("002.wav"));
    }
}

void Frm_Month::onBackgroundMouseMove(int, int, double, double)
{
    HoverHighlightBackground(*this, kMyLabel, kRest);
}

void Frm_Month::fillMelade() { fill(DataRoot + QStringLiteral("Data\\CMonth.Ved"), 1); }

void Frm_Month::fillhigre() { fill(DataRoot + QStringLiteral("Data\\HMonth.Ved"), 2); }

// Reads Word1 to Word12 of the Month section into labels 0 to 11. The mode is set only after the
// captions are written, so it always matches the names on show.
void Frm_Month::fill(const QString& file, qint16 mode)
{
    // Only the names change: a highlighted month stays highlighted under its new name.
    for (int i = 0; i < arrayCount(kMyLabel); ++i)
        w(kMyLabel, i).setCaption(ReadIniString(QStringLiteral("Month"), QStringLiteral("Word") + NumberToText(i + 1), file));
    CalendarMode = mode;
}

} // namespace course
