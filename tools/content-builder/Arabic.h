// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Arabic number words for the narration of the arithmetic lessons, and the texts of the
// exercises ("ثلاثة زائد أربعة يساوي سبعة").
#include <QString>

QString arabicNumberWords(int n); // 0 to 999
QString additionText(int a, int b);
QString subtractionText(int a, int b);
QString multiplicationText(int table, int row);
QString toArabicIndicDigits(const QString& ascii);
