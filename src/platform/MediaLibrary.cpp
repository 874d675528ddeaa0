// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MediaLibrary.h"

#include "platform/Logging.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <future>
#include <mutex>

#if defined(Q_OS_UNIX)
#include <dlfcn.h>
#endif

namespace course {

namespace {

// In the program's library folder first (where the build and the installed package put
// it), then beside the program, then wherever the system looks (on Windows that begins
// beside the program).
QStringList candidates()
{
    QStringList folders;
    // The program's own folder as the system knows it: for code in the program itself,
    // dladdr names only argv[0], which is a bare name when the course was started by PATH.
    QString here;
    if (QCoreApplication::instance())
        here = QCoreApplication::applicationDirPath() + u'/';
#if defined(Q_OS_UNIX)
    Dl_info info{};
    if (here.isEmpty() && dladdr(reinterpret_cast<void*>(&MediaLibrary), &info) && info.dli_fname)
        here = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath() + u'/';
#endif
    if (!here.isEmpty())
        folders << here + QStringLiteral(COURSE_MEDIA_FROM_PROGRAM "/") << here;
    folders << QString();
    QStringList names;
    for (const QString& folder : folders)
        names << folder + QStringLiteral("coursemedia");
    return names;
}

const MediaFactories* load()
{
    QString errors;
    for (const QString& name : candidates()) {
        QLibrary library(name); // stays loaded for the life of the program
        using Entry = const MediaFactories* (*)();
        if (auto entry = reinterpret_cast<Entry>(library.resolve("course_media_factories")))
            return entry();
        errors += QStringLiteral("\n  %1: %2").arg(name, library.errorString());
    }
    qCWarning(lcSound).noquote() << "the sound and film library cannot be loaded; the course runs silent:" << errors;
    return nullptr;
}

struct Loader {
    std::once_flag started;
    std::shared_future<const MediaFactories*> result;
};

Loader& loader()
{
    static Loader l;
    return l;
}

} // namespace

void PreloadMediaLibrary()
{
    Loader& l = loader();
    std::call_once(l.started, [&l] { l.result = std::async(std::launch::async, load).share(); });
}

const MediaFactories* MediaLibrary()
{
    PreloadMediaLibrary();
    return loader().result.get();
}

} // namespace course
