// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/content/ContentRoot.h"

#include <QDir>
#include <QFileInfo>

namespace course {

// Empty until start-up assigns it; contentResolver() picks up every change.
QString DataRoot;

QString DataRootFor(const QString& folder)
{
    QString root = folder;
    if (!root.endsWith('/') && !root.endsWith('\\'))
        root += '/';
    // "/opt/course" gives "/opt/course/Arabic\", mixing separators; setDataRoot turns them into
    // slashes.
    return root + QStringLiteral("Arabic\\");
}

QStringList ContentSearchFolders(const QString& contentOption, const QString& applicationDir)
{
    if (!contentOption.isEmpty()) {
        // Cleaned first: ".../Arabic/", as shells complete it, has an empty file name.
        const QFileInfo info(QDir::cleanPath(contentOption));
        // An option naming the Arabic folder itself, in any case, points at its parent;
        // "~/c/Arabic/" is cleaned to "~/c/Arabic" and gives "~/c". Any other option is itself the
        // program folder.
        if (info.fileName().compare(QLatin1String("Arabic"), Qt::CaseInsensitive) == 0)
            return {info.absolutePath()};
        return {info.absoluteFilePath()};
    }
    const QDir app(applicationDir);
    // With no option, the application folder is tried first, then ../share/arabic-course beside
    // it.
    return {app.absolutePath(), QDir::cleanPath(app.absoluteFilePath(QStringLiteral("../share/arabic-course")))};
}

QString TreeEntry(const QString& folder)
{
    // The first subfolder that is Arabic in any case, in entryList's order.
    for (const QString& entry : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (entry.compare(QLatin1String("Arabic"), Qt::CaseInsensitive) == 0)
            return QDir(folder).filePath(entry);
    return {};
}

bool HoldsContentTree(const QString& folder) { return !TreeEntry(folder).isEmpty(); }

QString FindProgramFolder(const QString& contentOption, const QString& applicationDir)
{
    const QStringList folders = ContentSearchFolders(contentOption, applicationDir);
    for (const QString& folder : folders)
        if (HoldsContentTree(folder))
            return folder;
    // Both branches of ContentSearchFolders return at least one folder, so when none holds the
    // tree the first candidate is still returned.
    return folders.first();
}

} // namespace course
