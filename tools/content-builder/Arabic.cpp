// SPDX-License-Identifier: GPL-3.0-or-later
#include "Arabic.h"
#include <QStringList>

QString arabicNumberWords(int n)
{
    // Words for 0 to 9, indexed by the digit itself.
    static const QStringList units = {
        QStringLiteral("صِفْر"), QStringLiteral("واحِد"), QStringLiteral("اِثْنان"), QStringLiteral("ثَلاثَة"),
        QStringLiteral("أَرْبَعَة"), QStringLiteral("خَمْسَة"), QStringLiteral("سِتَّة"), QStringLiteral("سَبْعَة"),
        QStringLiteral("ثَمانِيَة"), QStringLiteral("تِسْعَة")};
    // Words for 10 to 19, indexed by n - 10.
    static const QStringList teens = {
        QStringLiteral("عَشَرَة"), QStringLiteral("أَحَدَ عَشَر"), QStringLiteral("اِثْنا عَشَر"), QStringLiteral("ثَلاثَةَ عَشَر"),
        QStringLiteral("أَرْبَعَةَ عَشَر"), QStringLiteral("خَمْسَةَ عَشَر"), QStringLiteral("سِتَّةَ عَشَر"), QStringLiteral("سَبْعَةَ عَشَر"),
        QStringLiteral("ثَمانِيَةَ عَشَر"), QStringLiteral("تِسْعَةَ عَشَر")};
    // Words for the tens, indexed by n / 10; slots 0 and 1 stay empty because those ranges are
    // handled by units and teens.
    static const QStringList tens = {
        {}, {}, QStringLiteral("عِشْرون"), QStringLiteral("ثَلاثون"), QStringLiteral("أَرْبَعون"), QStringLiteral("خَمْسون"),
        QStringLiteral("سِتّون"), QStringLiteral("سَبْعون"), QStringLiteral("ثَمانون"), QStringLiteral("تِسْعون")};
    // Outside 0 to 999 the digits are returned instead of words, so -2 gives "-2".
    if (n < 0 || n > 999) return QString::number(n);
    if (n < 10) return units[n];
    if (n < 20) return teens[n - 10];
    // The unit comes before the tens, joined by " وَ": 25 gives the word for five, the joiner,
    // then the word for twenty; 30 gives the tens word alone.
    if (n < 100) return n % 10 ? units[n % 10] + QStringLiteral(" وَ") + tens[n / 10] : tens[n / 10];
    const int h = n / 100, rest = n % 100;
    // One and two hundred have their own forms; 3 to 9 put the unit word before the word for
    // hundred.
    const QString hundreds = h == 1 ? QStringLiteral("مِئَة") : h == 2 ? QStringLiteral("مِئَتان") : units[h] + QStringLiteral(" مِئَة");
    // The remainder is spelled by recursion: 347 gives the three-hundred phrase, the joiner, then
    // the words for 47; 300 gives the hundreds alone.
    return rest ? hundreds + QStringLiteral(" وَ") + arabicNumberWords(rest) : hundreds;
}

QString additionText(int a, int b)
{
    return arabicNumberWords(a) + QStringLiteral(" زائِد ") + arabicNumberWords(b) + QStringLiteral(" يُساوي ")
         + arabicNumberWords(a + b);
}

QString subtractionText(int a, int b)
{
    // A negative difference such as 3 - 5 falls back to the digits "-2", and so does a sum or
    // product above 999 in the other two texts.
    return arabicNumberWords(a) + QStringLiteral(" ناقِص ") + arabicNumberWords(b) + QStringLiteral(" يُساوي ")
         + arabicNumberWords(a - b);
}

QString multiplicationText(int table, int row)
{
    return arabicNumberWords(table) + QStringLiteral(" في ") + arabicNumberWords(row) + QStringLiteral(" يُساوي ")
         + arabicNumberWords(table * row);
}

QString toArabicIndicDigits(const QString& ascii)
{
    QString out;
    // Each ASCII digit maps to U+0660 plus its value, so '7' becomes U+0667; other characters pass
    // through unchanged.
    for (QChar c : ascii) out += c.isDigit() ? QChar(0x0660 + c.digitValue()) : c;
    return out;
}
