// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/stage/ArabicText.h"

#include "shell/screens/Widget.h"

#include <QFontDatabase>

namespace course {

// The replacement faces in order of preference; when one is not installed, Qt tries the next.
void InstallFontSubstitutions()
{
    const QStringList arabic{QStringLiteral("Amiri"), QStringLiteral("Noto Naskh Arabic"),
                             QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")};
    for (const char* face : {"Simplified Arabic", "Arabic Transparent", "Times New Roman"})
        QFont::insertSubstitutions(QString::fromLatin1(face), arabic);
}

void StyleArabicLabel(Widget& label, qint16 size, bool bold, const QColor& colour)
{
    // Sets the Windows face name, not a shipped one: the substitutions that
    // InstallFontSubstitutions sets up map it onto an Arabic face when the font is resolved.
    label.font.face = QStringLiteral("Simplified Arabic");
    label.font.size = size;
    label.font.bold = bold;
    label.foreColor = colour;
}

QFont fontFor(const FontSpec& wanted, double designPixelsPerPoint)
{
    QFont f(wanted.face);
    // Converts points to pixels, rounded to nearest and never below 1: 12 pt at 4/3 gives 16 +
    // 0.5, which is stored as 16.
    f.setPixelSize(std::max(1, int(wanted.size * designPixelsPerPoint + 0.5)));
    f.setBold(wanted.bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace course
