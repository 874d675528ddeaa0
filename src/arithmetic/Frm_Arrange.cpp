// SPDX-License-Identifier: GPL-3.0-or-later
#include "arithmetic/Frm_Arrange.h"

#include "shell/content/NumberText.h"
#include "shell/screens/Globals.h"
#include "shell/screens/LessonButtons.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/VoiceRecorder.h"

#include <QRegularExpression>

namespace course {


// Layout: the places of Frm_ArrangeFacts.h.

namespace {
const QString kImage = QStringLiteral("FXImage1");
constexpr qint16 kFirst = 1, kLast = 10;
} // namespace

bool Frm_Arrange::isNumberKey(const QString& element)
{
    // Blanks around or inside are ignored, as wherever the course reads a number.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    QString compact = element;
    compact.remove(QRegularExpression(QStringLiteral("[ \\t\\r\\n]")));
    return number.match(compact).hasMatch();
}

void Frm_Arrange::design(Design& d)
{
    d.add(WidgetKind::EffectImage, kImage, -1, facts().place(kImage));
    AddRecorderWidgets(d, *this);
}

void Frm_Arrange::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
    CurrentPicture = kFirst;
    // Picture 1 is shown but its narration waits for the child: the introduction plays.
    showPicture(NumberToText(CurrentPicture));
    PlayAfterCurrent(DataRoot + facts().promptSound);
    RecorderState = 1;
}

void Frm_Arrange::onSkinPress(const QString& element)
{
    if (isNumberKey(element)) {
        // The key's own name builds the file names, exactly as the skin spells it.
        CurrentPicture = Int16FromText(element);
        showAndSpeak(element);
    } else if (element == QLatin1String("Prev")) {
        // "Prev" raises the number and "Next" lowers it; the skin captions them so.
        if (CurrentPicture < kLast) {
            ++CurrentPicture;
            showAndSpeak(NumberToText(CurrentPicture));
        }
    } else if (element == QLatin1String("Next")) {
        if (CurrentPicture > kFirst) {
            --CurrentPicture;
            showAndSpeak(NumberToText(CurrentPicture));
        }
    } else {
        HandleLessonButton(*this, element, QStringLiteral("Frm_TestArrange"), RecorderState);
    }
}

void Frm_Arrange::showPicture(const QString& name)
{
    // A missing or broken picture empties the frame rather than leaving the previous
    // picture beside a narration that no longer belongs to it.
    w(kImage).setPicture(LoadPicture(DataRoot + QStringLiteral("Data\\Arrange\\") + name + QStringLiteral(".bmp")));
}

void Frm_Arrange::showAndSpeak(const QString& name)
{
    showPicture(name);
    PlayAfterCurrent(DataRoot + QStringLiteral("Data\\SOUND\\Arrange\\") + name + QStringLiteral(".wav"));
}

} // namespace course
