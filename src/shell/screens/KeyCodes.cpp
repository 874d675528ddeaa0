// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens/KeyCodes.h"

namespace course {

// Maps a Qt key to the codes the screens compare with. Digits give 48-57, letters 65-90 whatever
// the shift state, and F1-F12 give 112-123. Example: Qt::Key_7 gives 48 + 7 = 55.
int vbKeyCode(const QKeyEvent& e)
{
    const int k = e.key();
    switch (k) {
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kKeyEnter;
    case Qt::Key_Backspace: return kKeyBackspace;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F12)
        return 112 + (k - Qt::Key_F1);
    // Any other key gives the low byte of its Qt code. Example: Qt::Key_Home (0x01000010) gives
    // 16.
    return k & 0xFF;
}

// Matching ignores case, so "Q" gives Qt::Key_Q. F11 is the only function key named. An unknown
// name gives 0.
int qtKeyForName(const QString& name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("escape") || n == QLatin1String("esc")) return Qt::Key_Escape;
    if (n == QLatin1String("enter") || n == QLatin1String("return")) return Qt::Key_Return;
    if (n == QLatin1String("backspace")) return Qt::Key_Backspace;
    if (n == QLatin1String("space")) return Qt::Key_Space;
    if (n == QLatin1String("tab")) return Qt::Key_Tab;
    if (n == QLatin1String("f11")) return Qt::Key_F11;
    if (n.size() == 1 && n[0].isDigit()) return Qt::Key_0 + (n[0].unicode() - '0');
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return Qt::Key_A + (n[0].unicode() - 'a');
    return 0;
}

} // namespace course
