// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readable failure messages for the Qt values the shell tests compare.
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

// googletest prints values with these when a comparison fails; quotes show an empty caption as ""
// instead of nothing.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline void PrintTo(const QColor& c, std::ostream* os)
{
    // An invalid colour prints as text, not as channel values.
    if (!c.isValid())
        *os << "(no colour)";
    else
        *os << "RGB(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

inline std::ostream& operator<<(std::ostream& os, const QSize& s)
{
    // An invalid size, such as the default QSize() of -1 x -1, prints as "(any size)".
    return s.isValid() ? os << s.width() << " x " << s.height() : os << "(any size)";
}

inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << ", " << r.height() << ")";
}
