// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The data tables of the sample course (data/*.tsv, UTF-8): one record a line, fields
// separated by tabs, '#' starts a comment line.
#include <QString>
#include <QStringList>
#include <vector>

std::vector<QStringList> readTable(const QString& dataFolder, const QString& name);

// "shown|spoken": the text to show and the text to speak (the same when there is no '|').
QString shownText(const QString& field);
QString spokenText(const QString& field);
// "word@picture": the word and its picture id (empty when there is no '@').
QString wordOf(const QString& field);
QString pictureOf(const QString& field);
