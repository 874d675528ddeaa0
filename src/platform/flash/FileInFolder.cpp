// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileInFolder.h"

#include <QDir>
#include <QFileInfo>

namespace course::flash {

namespace {

// The entry of `dir` whose name matches `name` regardless of case; an exact match first.
QString entryNamed(const QDir& dir, const QString& name)
{
    if (QFileInfo::exists(dir.filePath(name)))
        return name;
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

} // namespace

QString FileInFolder(const QString& folder, const QString& relative)
{
    QString wanted = relative;
    wanted.replace(u'\\', u'/');
    if (wanted.isEmpty() || QDir::isAbsolutePath(wanted))
        return {};
    const QString root = QDir(folder).canonicalPath();
    if (root.isEmpty())
        return {};
    QString path = QDir(folder).absolutePath();
    for (const QString& part : wanted.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".."))
            return {};
        if (part == QLatin1String("."))
            continue;
        const QString entry = entryNamed(QDir(path), part);
        if (entry.isEmpty())
            return {};
        path += u'/' + entry;
    }
    // Links are followed only while they stay inside the folder.
    const QFileInfo found(path);
    const QString real = found.canonicalFilePath();
    if (!found.isFile() || !(real.startsWith(root + u'/')))
        return {};
    return path;
}

} // namespace course::flash
