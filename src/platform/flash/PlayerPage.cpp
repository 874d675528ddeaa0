// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerPage.h"

#include "CourseScheme.h"
#include "FlashLogging.h"

#include <QWebEngineSettings>

namespace course::flash {

PlayerPage::PlayerPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
    QWebEngineSettings* s = settings();
    // Other settings below keep the page from opening windows or reaching remote or file: URLs.
    s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false); // songs start by themselves
    s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    s->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    // Loading the page does not take keyboard focus from the course's window.
    s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
}

bool PlayerPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame)
{
    // Only the main frame may navigate, and only to the player's page; frames inside it, links and
    // scripts going elsewhere are refused.
    return isMainFrame && url == QUrl(kPageUrl);
}

void PlayerPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                          int line, const QString& source)
{
    // Errors become warnings carrying source and line; every other level becomes an info line with
    // the message alone. Both stay hidden unless course.flash is enabled.
    if (level == ErrorMessageLevel)
        qCWarning(lcFlash).noquote() << message << source << line;
    else
        qCInfo(lcFlash).noquote() << message;
}

} // namespace course::flash
