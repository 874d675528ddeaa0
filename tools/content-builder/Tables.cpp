// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tables.h"
#include <QFile>
#include <QtDebug>

std::vector<QStringList> readTable(const QString& dataFolder, const QString& name)
{
    QFile f(dataFolder + QLatin1Char('/') + name);
    // A missing table stops the whole build instead of producing an incomplete course.
    if (!f.open(QIODevice::ReadOnly)) qFatal("missing data table %s", qPrintable(f.fileName()));
    std::vector<QStringList> rows;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        // Removing CR makes files with CR LF line ends read the same as files with LF only.
        const QString l = QString(line).remove(QLatin1Char('\r'));
        // Only a '#' in the first column marks a comment line; a '#' after leading spaces does
        // not.
        if (l.trimmed().isEmpty() || l.startsWith(QLatin1Char('#'))) continue;
        QStringList fields = l.split(QLatin1Char('\t'));
        // Short lines are padded, so a field left out reads as empty rather than out of range.
        while (fields.size() < 12) fields.append(QString());
        rows.push_back(fields);
    }
    return rows;
}

QString shownText(const QString& field) { return field.section(QLatin1Char('|'), 0, 0).trimmed(); }
QString spokenText(const QString& field)
{
    // Everything after the first '|' is the spoken text, including any further '|' characters.
    return field.contains(QLatin1Char('|')) ? field.section(QLatin1Char('|'), 1).trimmed() : field.trimmed();
}
QString wordOf(const QString& field) { return field.section(QLatin1Char('@'), 0, 0).trimmed(); }
// Everything after the first '@' is the picture id.
QString pictureOf(const QString& field) { return field.contains(QLatin1Char('@')) ? field.section(QLatin1Char('@'), 1).trimmed() : QString(); }
