// SPDX-License-Identifier: GPL-3.0-or-later
#include "arithmetic/Frm_Tabel.h"

#include "arithmetic/EquationWidgets.h"
#include "arithmetic/KeypadKey.h"
#include "shell/content/NumberText.h"
#include "shell/screens/Globals.h"
#include "shell/screens/LessonButtons.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"
#include "shell/sound/VoiceRecorder.h"

namespace course {


namespace {
const QString kRow = QStringLiteral("Num1");
const QString kTable = QStringLiteral("Num2");
const QString kProduct = QStringLiteral("Num3");
constexpr qint64 kFirstRow = 1, kLastRow = 12;
} // namespace

void Frm_Tabel::design(Design& d)
{
    AddEquationWidgets(d, facts(), EquationLook{FontSpec{QStringLiteral("Arabic Transparent"), 48, true},
                                       FontSpec{QStringLiteral("Arabic Transparent"), 50.25, true},
                                       QColor(255, 0, 0), QColor(0, 0, 255)});
    AddRecorderWidgets(d, *this);
}

void Frm_Tabel::onLoad()
{
    ApplySkin(skin(), facts().skinFile, *this);
    RecorderState = 1;
}

QString Frm_Tabel::RowRecording(qint64 table, qint64 row)
{
    // Table and row joined without a separator; rows 1 and 2 of table 11 take a leading
    // hyphen, as their plain names belong to rows 11 and 12 of table 1.
    const QString prefix = table == 11 && (row == 1 || row == 2) ? QStringLiteral("-") : QString();
    return facts::Frm_Tabel.soundFolder + prefix + NumberToText(table) + NumberToText(row) + QStringLiteral(".wav");
}

void Frm_Tabel::playtabel()
{
    StopSound();
    PlayAfterCurrent(DataRoot + RowRecording(LabelNumber(*this, kTable), LabelNumber(*this, kRow)));
}

void Frm_Tabel::showRow(qint64 row)
{
    // The equation is written before its recording is asked for.
    w(kRow).setCaption(NumberToText(row));
    w(kProduct).setCaption(NumberToText(row * LabelNumber(*this, kTable)));
    playtabel();
}

void Frm_Tabel::onSkinPress(const QString& element)
{
    const qint64 row = LabelNumber(*this, kRow);
    if (const auto table = KeypadKey(element)) {
        // A table always starts at its first row, also when it is chosen again.
        w(kTable).setCaption(NumberToText(*table));
        showRow(kFirstRow);
    } else if (element == QLatin1String("Next")) {
        // At either end the row on show is spoken again.
        showRow(row < kLastRow ? row + 1 : row);
    } else if (element == QLatin1String("Prev")) {
        showRow(row > kFirstRow ? row - 1 : row);
    } else {
        HandleLessonButton(*this, element, facts().testScreen, RecorderState, StopFirst::Yes);
    }
}

} // namespace course
