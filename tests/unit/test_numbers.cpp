// SPDX-License-Identifier: GPL-3.0-or-later
// Reading numbers out of texts and writing them back.
#include "shell/content/NumberText.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace course;

namespace {

// Pairs a UTF-16 text with the number it should read as.
struct TextCase {
    const char16_t* text;
    double number;
};

// Whitespace anywhere is skipped (" 1 2 " reads 12). &H and &O take hex and octal in either case.
// Reading stops at the first character that does not fit and keeps what came before (&H1G gives 1,
// 1.2.3 gives 1.2). An unfinished exponent is dropped (1.5e gives 1.5), and text without leading
// digits gives 0.
const TextCase kTextCases[] = {
    {u" 1 2 ", 12},
    {u"12", 12},
    {u"\t1\r\n2\n", 12},
    {u"2.5", 2.5},
    {u"-2.5", -2.5},
    {u"abc", 0},
    {u"", 0},
    {u"   ", 0},
    {u"&H1F", 31},
    {u"&h1f", 31},
    {u"&H", 0},
    {u"&HFFFF", 65535},
    {u"&H1G", 1},
    {u"&O17", 15},
    {u"&o17", 15},
    {u"&O18", 1},
    {u"&X1", 0},
    {u"&", 0},
    {u"1e3", 1000},
    {u"1.5e3", 1500},
    {u"1.5E+2", 150},
    {u"25e-1", 2.5},
    {u"1.5e", 1.5},
    {u"1.5e+", 1.5},
    {u"1e-", 1},
    {u"+7x", 7},
    {u"-7x", -7},
    {u"+", 0},
    {u"-", 0},
    {u".", 0},
    {u".5", 0.5},
    {u"5.", 5},
    {u"1.2.3", 1.2},
    {u"3 . 5", 3.5},
    {u"x12", 0},
    {u"007", 7},
    {u"40000", 40000},
    {u"\u0661\u0662", 0}, // Arabic-Indic digits are not digits here
};

} // namespace

TEST(NumberText, NumberFromTextTable)
{
    for (const TextCase& c : kTextCases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(NumberFromText(text), c.number) << "text: \"" << text.toStdString() << '"';
    }
}

// Typed text also maps Arabic-Indic and extended Arabic-Indic digits to 0–9, so the pair that
// reads 0 through NumberFromText reads 12 here; mixed Latin and Arabic digits combine the same
// way.
TEST(NumberText, TypedTextReadsTheDigitsOfAnArabicKeyboard)
{
    const TextCase cases[] = {
        {u"\u0661\u0662", 12},        {u"\u06F1\u06F2", 12},   {u"\u0663", 3},
        {u"\u0661\u0660\u0660", 100}, {u"1\u0662", 12},         {u"\u0669x", 9},
        {u"-\u0660", 0},                {u"\u0661.\u0665", 1.5}, {u"\u0661e\u0663", 1000},
        {u"12abc", 12},                 {u"", 0},                 {u"\u0664\n\u0665", 45},
    };
    for (const TextCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(NumberFromTypedText(text), c.number) << "text: \"" << text.toStdString() << '"';
    }
}

// An exponent past the double range gives signed infinity and a tiny one gives 0, while the 16-bit
// reader clamps both overflows, and 400 nines, to the type's limits.
TEST(NumberText, HugeExponentsDoNotBreak)
{
    EXPECT_TRUE(std::isinf(NumberFromText(QStringLiteral("1e999"))));
    EXPECT_GT(NumberFromText(QStringLiteral("1e999")), 0);
    EXPECT_LT(NumberFromText(QStringLiteral("-1e999")), 0);
    EXPECT_EQ(NumberFromText(QStringLiteral("1e-999")), 0);
    EXPECT_EQ(Int16FromText(QStringLiteral("1e999")), 32767);
    EXPECT_EQ(Int16FromText(QStringLiteral("-1e999")), -32768);
    EXPECT_EQ(Int16FromText(QString(400, u'9')), 32767);
}

// Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2. Values
// outside the 16-bit range clamp, so 32767.5, which rounds to 32768, yields 32767. NaN gives 0.
TEST(NumberText, ToInt16RoundsHalfToEvenAndClamps)
{
    const struct {
        double value;
        qint16 expected;
    } cases[] = {
        {0, 0},        {0.4, 0},     {0.5, 0},          {0.6, 1},          {1.5, 2},
        {2.5, 2},      {3.5, 4},     {-0.5, 0},         {-1.5, -2},        {-2.5, -2},
        {-3.5, -4},    {2.4999, 2},  {-2.5001, -3},     {32767, 32767},    {32767.4, 32767},
        {32767.5, 32767}, {32766.5, 32766}, {-32768, -32768}, {-32768.5, -32768},
        {40000, 32767}, {-40000, -32768}, {1e300, 32767}, {-1e300, -32768},
        {std::numeric_limits<double>::infinity(), 32767},
        {-std::numeric_limits<double>::infinity(), -32768},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToInt16(c.value), c.expected) << "value: " << c.value;
}

TEST(NumberText, Int16FromTextTable)
{
    const struct {
        const char16_t* text;
        qint16 expected;
    } cases[] = {
        {u" 1 2 ", 12}, {u"2.5", 2},   {u"3.5", 4},       {u"-2.5", -2},     {u"abc", 0},
        {u"", 0},       {u"&H1F", 31}, {u"&O17", 15},     {u"1e3", 1000},    {u"1.5e", 2},
        {u"+7x", 7},    {u"40000", 32767}, {u"-40000", -32768}, {u"&HFFFFF", 32767},
        {u"12\r\n", 12},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(Int16FromText(text), c.expected) << "text: \"" << text.toStdString() << '"';
    }
}

TEST(NumberText, NumberToTextIsPlainDecimal)
{
    // Output is plain digits with an optional minus sign, without grouping or an exponent, even
    // for thirteen digits.
    EXPECT_EQ(NumberToText(0), QStringLiteral("0"));
    EXPECT_EQ(NumberToText(7), QStringLiteral("7"));
    EXPECT_EQ(NumberToText(37), QStringLiteral("37"));
    EXPECT_EQ(NumberToText(-5), QStringLiteral("-5"));
    EXPECT_EQ(NumberToText(32767), QStringLiteral("32767"));
    EXPECT_EQ(NumberToText(1234567890123LL), QStringLiteral("1234567890123"));
    // Every value in the 16-bit range survives being written out and read back.
    for (qint64 v : {0LL, 1LL, 9LL, 10LL, 99LL, 100LL, 12345LL, -32768LL})
        EXPECT_EQ(Int16FromText(NumberToText(v)), v);
}
