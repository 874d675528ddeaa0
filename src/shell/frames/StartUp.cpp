// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frames/StartUp.h"

#include "shell/content/ContentPaths.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/VoiceRecorder.h"

#include <QDir>
#include <QFileInfo>

namespace course {

COURSE_REGISTER_SCREEN(frm_start);

QString& frm_start::programFolder()
{
    static QString folder;
    return folder;
}

QString& frm_start::firstScreen()
{
    static QString name = QStringLiteral("frm_startup");
    return name;
}

// Shows nothing: it only finds the content and hands over.
void frm_start::design(Design&) {}

QString DataRootFor(const QString& folder)
{
    QString root = folder;
    if (!root.endsWith('/') && !root.endsWith('\\'))
        root += '/';
    return root + QStringLiteral("Arabic\\");
}

QStringList ContentSearchFolders(const QString& contentOption, const QString& applicationDir)
{
    if (!contentOption.isEmpty()) {
        // Cleaned first: ".../Arabic/", as shells complete it, has an empty file name.
        const QFileInfo info(QDir::cleanPath(contentOption));
        if (info.fileName().compare(QLatin1String("Arabic"), Qt::CaseInsensitive) == 0)
            return {info.absolutePath()};
        return {info.absoluteFilePath()};
    }
    const QDir app(applicationDir);
    return {app.absolutePath(), QDir::cleanPath(app.absoluteFilePath(QStringLiteral("../share/arabic-course")))};
}

QString TreeEntry(const QString& folder)
{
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
    return folders.first();
}

void frm_start::onLoad()
{
    // The second-copy check happens in main, before any window exists.
    LanguageMode = 1;
    DataRoot = DataRootFor(programFolder());
    contentResolver().setDataRoot(DataRoot);
    contentResolver().setAllowedOutside(RecordingPath());
    // Copying and registering Windows components has no counterpart here: Qt and the
    // system's libraries provide every component the screens use.
    if (Screen* next = Navigator::instance().screen(firstScreen()))
        ShowScreen(*next);
    UnloadScreen(*this);
}

} // namespace course
