// SPDX-License-Identifier: GPL-3.0-or-later
// A screen name the program does not have: every fallback does its safe thing and logs an
// error naming the screen, so the mistake does not hide.
#include "support/TestPlatform.h"
#include "qt_printers.h"

#include "shell/screens/EventScope.h"
#include "shell/screens/Leaving.h"
#include "shell/screens/LessonButtons.h"
#include "shell/screens/Navigator.h"

#include <QStringList>

namespace course {
namespace {

// A screen with one effect image; each case opens it, and the fallbacks that stay put leave it
// displayed.
class Frm_Lost : public Screen {
public:
    static constexpr const char* kName = "Frm_Lost";
    Frm_Lost() : Screen(QString::fromLatin1(kName)) {}

protected:
    void design(Design& d) override { d.add(WidgetKind::EffectImage, QStringLiteral("FXImage1")); }
};

// The errors logged under the screen category while it lives.
class ScreenErrors {
public:
    // Clearing before installing makes each instance count only the errors of its own lifetime.
    // The handler is a plain function pointer, so the lambda captures nothing and reaches the list
    // through errors(); it keeps critical messages of the course.screen category and passes
    // nothing on.
    ScreenErrors()
    {
        errors().clear();
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
            if (type == QtCriticalMsg && QByteArray(ctx.category) == "course.screen")
                errors() << msg;
        });
    }
    // Restoring the handler leaves the list filled, so the test still reads it after the log goes
    // out of scope.
    ~ScreenErrors() { qInstallMessageHandler(previous_); }
    static QStringList& errors()
    {
        static QStringList list;
        return list;
    }

private:
    QtMessageHandler previous_;
};

using UnknownScreensTest = CourseTest;

TEST_F(UnknownScreensTest, EveryFallbackLogsAnErrorNamingTheScreen)
{
    AddTestScreen<Frm_Lost>();
    qint16 recorderState = 1;
    // Each case names a fallback, the screen it is asked for and where the display ends: the way
    // back goes on to Frm_Main, the other three stay on Frm_Lost.
    const struct {
        const char* what;
        const char* unknown;
        std::function<void(Screen&, const QString&)> go;
        const char* landsOn;
    } cases[] = {
        {"the way back", "Frm_NoWayBack", [](Screen& s, const QString& n) { HandOverBack(s, n); }, "Frm_Main"},
        {"a lesson's test", "Frm_NoTest",
         [&](Screen& s, const QString& n) { HandleLessonButton(s, QStringLiteral("ButTest"), n, recorderState); },
         "Frm_Lost"},
        {"a menu destination", "Frm_NoDestination", [](Screen& s, const QString& n) { EXPECT_FALSE(HandOverTo(s, n)); },
         "Frm_Lost"},
        {"a screen by name", "Frm_NoScreen", [](Screen&, const QString& n) { EXPECT_FALSE(ShowScreenNamed(n)); },
         "Frm_Lost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Navigator::instance().reset();
        Frm_Lost& lost = screen<Frm_Lost>();
        ShowScreen(lost);
        {
            // The scope is declared after the log, so it is destroyed first, while the handler
            // still records.
            ScreenErrors log;
            EventScope scope;
            c.go(lost, QString::fromLatin1(c.unknown));
        }
        EventScope::flush();
        // A wrong count ends the case here, so the name check below never reads an empty list.
        ASSERT_EQ(ScreenErrors::errors().size(), 1) << ScreenErrors::errors().join(" | ").toStdString();
        EXPECT_TRUE(ScreenErrors::errors().first().contains(QLatin1String(c.unknown)))
            << ScreenErrors::errors().first().toStdString();
        Screen* shown = Navigator::instance().displayed();
        EXPECT_EQ(shown ? shown->name() : QString(), QLatin1String(c.landsOn));
    }
}

} // namespace
} // namespace course
