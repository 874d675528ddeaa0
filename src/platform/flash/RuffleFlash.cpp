// SPDX-License-Identifier: GPL-3.0-or-later
#include "RuffleFlash.h"

#include "CourseScheme.h"
#include "RufflePlayer.h"

#include <QCoreApplication>
#include <QWebEngineUrlScheme>
#include <unistd.h>

namespace course {

void prepareFlashBeforeApplication()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QWebEngineUrlScheme scheme(flash::kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalAccessAllowed
                    | QWebEngineUrlScheme::CorsEnabled | QWebEngineUrlScheme::ContentSecurityPolicyIgnored);
    QWebEngineUrlScheme::registerScheme(scheme);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Chromium's sandbox cannot run as root and the engine refuses to start with it.
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Chromium reports on stderr what it cannot use (no GPU, no D-Bus); the course keeps
    // quiet, and its own diagnostics go to the "course.flash" category.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--log-level"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --log-level=3").trimmed());
}

std::unique_ptr<FlashPlayer> makeRuffleFlashPlayer(QWidget* parent, bool muted)
{
    return std::make_unique<flash::RufflePlayer>(parent, muted);
}

} // namespace course
