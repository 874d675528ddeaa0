// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/content/NumberText.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace course {

namespace {

bool isIgnoredBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int hexDigitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// "&H1F" / "&O17": the digits after the prefix in the given base (digits outside the base
// end the number). Accumulated as a double so that long digit strings cannot overflow.
double radixValue(const QString& s, qsizetype from, int base)
{
    double value = 0;
    for (qsizetype i = from; i < s.size(); ++i) {
        const int d = hexDigitValue(s[i]);
        if (d < 0 || d >= base)
            break;
        value = value * base + d;
    }
    return value;
}

} // namespace

double NumberFromText(const QString& text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isIgnoredBlank(c))
            s.append(c);

    if (s.size() >= 2 && s[0] == u'&') {
        const QChar kind = s[1].toUpper();
        if (kind == u'H')
            return radixValue(s, 2, 16);
        if (kind == u'O')
            return radixValue(s, 2, 8);
        return 0;
    }

    // The longest leading decimal number: [sign] digits [. digits] [e [sign] digits].
    qsizetype i = 0;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < s.size() && isAsciiDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == u'.') {
        ++i;
        while (i < s.size() && isAsciiDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    qsizetype end = i;
    // An exponent counts only when it has digits: "1.5e" is 1.5, "1e+" is 1.
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        const qsizetype expStart = j;
        while (j < s.size() && isAsciiDigit(s[j]))
            ++j;
        if (j > expStart)
            end = j;
    }

    const QStringView number = QStringView(s).left(end);
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    if (ok)
        return value;
    // Out of the double range ("1e999", "1e-999"): an overflow gives the signed infinity
    // (ToInt16 clamps it), an underflow zero.
    const bool negative = number.startsWith(u'-');
    const qsizetype e = number.indexOf(u'e', 0, Qt::CaseInsensitive);
    const bool underflow = e >= 0 && e + 1 < number.size() && number[e + 1] == u'-';
    if (underflow)
        return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity()
                    : std::numeric_limits<double>::infinity();
}

double NumberFromTypedText(const QString& text)
{
    QString western = text;
    for (QChar& c : western) {
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(u'0' + (u - 0x06F0));
    }
    return NumberFromText(western);
}

qint16 ToInt16(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 32767.0)
        return 32767;
    if (value <= -32768.0)
        return -32768;
    double rounded = std::floor(value);
    const double fraction = value - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    if (rounded > 32767.0)
        return 32767;
    return static_cast<qint16>(rounded);
}

qint16 Int16FromText(const QString& text) { return ToInt16(NumberFromText(text)); }

QString NumberToText(qint64 value) { return QString::number(value); }

} // namespace course
