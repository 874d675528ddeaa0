// SPDX-License-Identifier: GPL-3.0-or-later
// Walks every built screen on the sample course (load, every skin element it names, every
// widget click, time for its sounds and timers) and checks that each content path it asks
// for is one that a loaded screen declares for the content checker.
#include "unit/LessonTestHelpers.h"
#include "unit/qt_printers.h"

#include "shell/screens/ContentCheck.h"
#include "shell/content/ContentPaths.h"
#include "shell/screens/Navigator.h"
#include "program/CourseScreens.h"

#include <QSet>
#include <algorithm>
#include <map>

namespace course {
namespace {

// Long enough for an introduction, a narration queued behind it and a quiz's pause.
constexpr qint64 kSettle = 30000;

class RequestsDeclared : public LessonTest, public ::testing::WithParamInterface<QString> {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        DataRoot = QStringLiteral(COURSE_SAMPLE_CONTENT) + QLatin1Char('\\');
        contentResolver().setDataRoot(DataRoot);
        contentResolver().clearCache();
        for (const ScreenNeeds& s : tableNeeds(Navigator::screens(), DataRoot)) {
            QSet<QString>& paths = declared[s.screen]; // present even when it needs nothing
            for (const ContentNeed& need : s.needs)
                paths.insert(need.path.toLower());
        }
        WatchContentRequests([this](const QString& path) { check(path); });
    }
    void TearDown() override
    {
        WatchContentRequests({});
        LessonTest::TearDown();
    }

    // A request is declared by a screen of the walk (a design asks for its pictures before
    // its screen counts as loaded), or by the sound host (the leaving and verdict sounds
    // every screen shares).
    void check(const QString& path)
    {
        if (!path.startsWith(DataRoot))
            return; // the recording, outside the content tree
        const QString relative = path.mid(DataRoot.size()).toLower();
        QStringList loaded{QStringLiteral("frm_sndeffect")};
        for (Screen* s : Navigator::instance().instances())
            loaded << s->name();
        // A skin's own pictures belong to the skin file that names them.
        const bool skinPart = relative.startsWith(QLatin1String("skn\\")) && !relative.endsWith(QLatin1String(".skn"));
        for (const QString& name : loaded) {
            if (declared[name].contains(relative))
                return;
            if (skinPart && std::any_of(declared[name].begin(), declared[name].end(), [](const QString& p) { return p.endsWith(QLatin1String(".skn")); }))
                return;
        }
        undeclared << QStringLiteral("%1 (screens: %2)").arg(path.mid(DataRoot.size()), loaded.join(QStringLiteral(", ")));
    }

    void showAgainIfLeft(Screen& s)
    {
        if (s.isLoaded())
            return;
        ShowScreen(s);
        advance(kSettle);
    }

    std::map<QString, QSet<QString>> declared;
    QStringList undeclared;
};

TEST_P(RequestsDeclared, EveryRequestIsDeclared)
{
    Screen* s = Navigator::instance().screen(GetParam());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->facts().name, GetParam()) << "the screen's facts record belongs to another screen";
    ASSERT_TRUE(declared.count(GetParam())) << "no content declaration";
    ShowScreen(*s);
    advance(kSettle);
    for (const QString& element : s->facts().skinElements()) {
        showAgainIfLeft(*s);
        press(*s, element);
        advance(kSettle);
    }
    showAgainIfLeft(*s);
    std::vector<std::pair<QString, int>> clickable;
    for (Widget* w : s->widgets())
        if (w->onClick)
            clickable.emplace_back(w->name, w->index);
    for (const auto& [name, index] : clickable) {
        showAgainIfLeft(*s);
        click(*s, name, index);
        advance(kSettle);
    }
    EXPECT_TRUE(undeclared.isEmpty()) << qPrintable(undeclared.join(QLatin1Char('\n')));
}

QStringList builtScreens()
{
    QStringList names;
    for (const ScreenEntry& entry : courseScreens())
        names << entry.facts->name;
    return names;
}

INSTANTIATE_TEST_SUITE_P(BuiltScreens, RequestsDeclared, ::testing::ValuesIn(builtScreens()),
                         [](const ::testing::TestParamInfo<QString>& p) { return p.param.toStdString(); });

} // namespace
} // namespace course
