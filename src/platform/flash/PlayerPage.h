// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's page: stays on its own URL, opens no windows, and turns what the page
// reports into log lines instead of anything on screen.
#include <QWebEnginePage>

namespace course::flash {

class PlayerPage : public QWebEnginePage {
public:
    PlayerPage(QWebEngineProfile* profile, QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int line, const QString& source) override;
};

} // namespace course::flash
