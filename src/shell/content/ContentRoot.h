// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the content tree lies: the folder that holds "Arabic", and the root the screens
// read under.
#include <QString>
#include <QStringList>

namespace course {

extern QString DataRoot; // "" until start-up; then "<folder>/Arabic\"

// DataRoot for a program folder: the folder, exactly one trailing separator, "Arabic\".
QString DataRootFor(const QString& programFolder);
// Where the content lies: --content DIR (the folder holding Arabic, or Arabic itself),
// else beside the executable, else the install layout's share folder.
QString FindProgramFolder(const QString& contentOption, const QString& applicationDir);
// The folders FindProgramFolder looks in, in its order (--content gives exactly one).
QStringList ContentSearchFolders(const QString& contentOption, const QString& applicationDir);
// Whether the folder holds an "Arabic" content tree (any letter case).
bool HoldsContentTree(const QString& folder);
// That tree's path, spelled as on disk, or "".
QString TreeEntry(const QString& folder);

} // namespace course
