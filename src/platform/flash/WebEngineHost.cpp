// SPDX-License-Identifier: GPL-3.0-or-later
#include "WebEngineHost.h"

#include "CourseScheme.h"
#include "FlashLogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestInfo>

// The page's resources live in this static library: pull them in explicitly.
static void initFlashResources() { Q_INIT_RESOURCE(flash); }

namespace course::flash {
namespace {

// Everything the page asks for goes to course: (or stays inside the page as data: and
// blob: URLs); movies get no network and no other files.
class LocalOnly : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QString scheme = info.requestUrl().scheme();
        if (scheme != QLatin1String(kScheme) && scheme != "data" && scheme != "blob") {
            qCInfo(lcFlash) << "blocked" << info.requestUrl().toString();
            info.block(true);
        }
    }
};

} // namespace

QString findRuffleDir()
{
    // Only where the program's own layout puts it (the build tree has the same layout):
    // a folder named at build time could belong to someone else on the family's computer.
    const QString dir = QCoreApplication::applicationDirPath() + "/../share/arabic-course/ruffle";
    return QFileInfo(dir + "/ruffle.js").isFile() ? QDir(dir).canonicalPath() : QString();
}

WebEngineHost& webEngineHost()
{
    static WebEngineHost host;
    if (host.profile)
        return host;
    initFlashResources();
    host.ruffleDir = findRuffleDir();
    if (host.ruffleDir.isEmpty())
        qCWarning(lcFlash) << "Ruffle is not installed: songs show an empty movie area";
    // Parented to the application so that it goes before the engine shuts down.
    host.profile = new QWebEngineProfile(QCoreApplication::instance()); // off the record
    host.profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    host.profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    host.profile->setSpellCheckEnabled(false);
    host.scheme = new CourseScheme(host.ruffleDir, host.profile);
    host.profile->installUrlSchemeHandler(kScheme, host.scheme);
    host.profile->setUrlRequestInterceptor(new LocalOnly(host.profile));
    return host;
}

} // namespace course::flash
