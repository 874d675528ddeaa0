// SPDX-License-Identifier: GPL-3.0-or-later
// The sample course's layout: every screen of the screen tables, run on the sample content
// tree the build makes, shows each of its texts inside its widget at the screen's font; the
// builder's skins keep their panels clear of each other, of the title and of the screen's
// edges, and give places of screens sharing a skin one panel. The rules themselves are
// checked first on records made bad on purpose.
#include "LayoutCheck.h"
#include "support/TestPlatform.h"

#include "program/CourseScreens.h"
#include "shell/content/ContentPaths.h"
#include "shell/content/IniFile.h"
#include "shell/screens/EventScope.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/screens/Screen.h"
#include "shell/stage/ArabicText.h"
#include "shell/stage/StagePainter.h"

#include <QSet>

namespace course {
namespace {

using layout::Panel;
using layout::ShownText;
using layout::SkinLayout;

ShownText shown(const QString& text, QRectF box, double points, bool bold = true)
{
    ShownText t;
    t.where = QStringLiteral("Frm_Test MyWord(0)");
    t.box = box;
    t.font.size = points;
    t.font.bold = bold;
    t.text = text;
    return t;
}

class LayoutRules : public ::testing::Test {
protected:
    void SetUp() override { InstallFontSubstitutions(); }
};

TEST_F(LayoutRules, ATextFitsItsBoxOrIsNamedWithBothRectangles)
{
    // The shapes test's name of the shape: 75 points in a box of 400 x 120.
    EXPECT_EQ(layout::textProblem(shown(QStringLiteral("دائرة"), {200, 380, 400, 120}, 75)), QString());
    // The face's line is taller than this word's glyphs, which centring the line set low:
    // the stage keeps them in the box.
    EXPECT_EQ(layout::textProblem(shown(QStringLiteral("مربع"), {200, 380, 400, 120}, 75)), QString());
    const QString longName = layout::textProblem(shown(QStringLiteral("شكل بيضاوي"), {200, 380, 400, 120}, 75));
    EXPECT_TRUE(longName.startsWith(QStringLiteral("Frm_Test MyWord(0): \"شكل بيضاوي\" at 75 pt bold needs ("))) << qPrintable(longName);
    EXPECT_TRUE(longName.endsWith(QStringLiteral("its box is (200,380 400x120)"))) << qPrintable(longName);
    // Too wide for one line without wrapping, and too tall once wrapped.
    ShownText oneLine = shown(QStringLiteral("الشهور الميلادية"), {0, 0, 60, 60}, 18);
    oneLine.wordWrap = false;
    EXPECT_FALSE(layout::textProblem(oneLine).isEmpty());
    EXPECT_FALSE(layout::textProblem(shown(QStringLiteral("أ ب ت ث ج ح خ د ذ"), {0, 0, 40, 60}, 18)).isEmpty());
    EXPECT_EQ(layout::textProblem(shown(QString(), {0, 0, 1, 1}, 18)), QString());
}

TEST_F(LayoutRules, PanelsStandClearOfEachOtherTheTitleAndTheEdges)
{
    const SkinLayout good{QStringLiteral("Good.skn"), QRect(250, 6, 300, 40),
                          {{QRect(10, 60, 100, 50), {{QStringLiteral("Frm_A MyLabel(0)"), QRect(16, 66, 88, 38)}}},
                           {QRect(120, 60, 100, 50), {{QStringLiteral("Frm_A MyLabel(1)"), QRect(126, 66, 88, 38)}}}}};
    EXPECT_EQ(layout::skinProblems(good), QStringList());

    const struct {
        const char* fault;
        SkinLayout skin;
        QString message;
    } cases[] = {
        {"overlapping panels",
         {QStringLiteral("Year.skn"), {}, {{QRect(10, 60, 100, 50), {}}, {QRect(100, 60, 100, 50), {{QStringLiteral("Frm_Month MyLabel(4)"), QRect(106, 66, 88, 38)}}}}},
         QStringLiteral("Year.skn: panel (10,60 100x50) [no place] overlaps panel (100,60 100x50) [Frm_Month MyLabel(4)]")},
        {"a panel under the title",
         {QStringLiteral("Year.skn"), QRect(250, 6, 300, 46), {{QRect(300, 48, 100, 50), {}}}},
         QStringLiteral("Year.skn: panel (300,48 100x50) [no place] overlaps the title (250,6 300x46)")},
        {"a panel past the bottom edge",
         {QStringLiteral("Eletgahat.skn"), {}, {{QRect(402, 478, 204, 204), {{QStringLiteral("Frm_Eletgahat AniGIF1"), QRect(408, 484, 192, 192)}}}}},
         QStringLiteral("Eletgahat.skn: panel (402,478 204x204) [Frm_Eletgahat AniGIF1] reaches outside the screen (0,0 800x600)")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout::skinProblems(c.skin), QStringList{c.message}) << c.fault;

    // One place of each of two quizzes wearing the skin, a little apart, on a panel each.
    const SkinLayout doubled{QStringLiteral("Test3Word.skn"), {},
                             {{QRect(20, 40, 220, 90), {{QStringLiteral("Frm_GTest3Word labelword(0)"), QRect(26, 46, 208, 78)}}},
                              {QRect(20, 300, 220, 90), {{QStringLiteral("Frm_TestWord labelword(0)"), QRect(26, 120, 208, 78)}}}}};
    EXPECT_EQ(layout::skinProblems(doubled),
              QStringList{QStringLiteral("Test3Word.skn: Frm_GTest3Word labelword(0) (26,46 208x78) and Frm_TestWord labelword(0) (26,120 208x78) "
                                         "overlap but get two panels, (20,40 220x90) and (20,300 220x90)")});
}

// The texts a screen shows, as it shows them: every visible label and text box.
void collectTexts(Screen& s, std::vector<ShownText>& out, QSet<QString>& seen)
{
    for (Widget* w : s.widgets()) {
        const bool label = w->kind == WidgetKind::EffectLabel || w->kind == WidgetKind::PlainLabel;
        if (!w->visible || !(label || w->kind == WidgetKind::TextBox))
            continue;
        ShownText t;
        t.where = w->index < 0 ? QStringLiteral("%1 %2").arg(s.name(), w->name) : QStringLiteral("%1 %2(%3)").arg(s.name(), w->name).arg(w->index);
        t.box = StagePainter::designRect(w->geometry);
        t.font = w->font;
        t.wordWrap = w->wordWrap;
        t.alignment = w->alignment;
        t.rightToLeft = w->rightToLeft;
        t.text = label ? w->caption() : w->text();
        const QString key = QStringLiteral("%1|%2|%3|%4|%5").arg(t.where, t.text, layout::describe(t.box)).arg(t.font.size).arg(t.font.face);
        if (!t.text.trimmed().isEmpty() && !seen.contains(key)) {
            seen.insert(key);
            out.push_back(t);
        }
    }
}

class SampleLayout : public CourseTest {
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        InstallFontSubstitutions();
        DataRoot = QStringLiteral(COURSE_SAMPLE_CONTENT "\\");
        contentResolver().setDataRoot(DataRoot);
        contentResolver().clearCache();
        clearIniCache();
        SetMissingWidgetHandler(nullptr);
    }
    void settle() { advance(4000); }
    Screen& showAgain(Screen& s)
    {
        if (Navigator::instance().displayed() != &s) {
            ShowScreen(s);
            settle();
        }
        return s;
    }
    // Shows a screen and walks it through what it shows: each of its own skin buttons that
    // stays on the screen pressed again and again (new questions, the other calendar, the
    // pages), each answer clicked, each word dropped on each target.
    std::vector<ShownText> walk(const ScreenFacts& facts)
    {
        std::vector<ShownText> texts;
        QSet<QString> seen;
        Screen* s = Navigator::instance().screen(facts.name);
        if (!s)
            return texts;
        showAgain(*s);
        collectTexts(*s, texts, seen);
        QStringList leaving{QStringLiteral("ButExit"), QStringLiteral("ButTest"), QStringLiteral("ButRecord"), QStringLiteral("ButSound")};
        for (const auto& route : facts.routes)
            leaving << route.first;
        for (const QString& button : facts.buttons) {
            if (leaving.contains(button))
                continue;
            for (int k = 0; k < 30; ++k) {
                press(showAgain(*s), button);
                settle();
                collectTexts(*s, texts, seen);
            }
        }
        for (int round = 0; round < 4; ++round) {
            std::vector<std::pair<QString, int>> clickable, targets, dragged;
            for (Widget* w : showAgain(*s).widgets()) {
                if (w->onClick && w->visible) clickable.push_back({w->name, w->index});
                if (w->onDrop && w->visible) targets.push_back({w->name, w->index});
                if (w->dragAutomatic && w->visible) dragged.push_back({w->name, w->index});
            }
            for (const auto& [target, ti] : targets)
                for (const auto& [source, si] : dragged) {
                    Widget* to = showAgain(*s).find(target, ti);
                    Widget* from = s->find(source, si);
                    if (!to || !from || !to->onDrop)
                        continue;
                    {
                        EventScope scope;
                        auto drop = to->onDrop;
                        drop(ti, *from, 0, 0);
                    }
                    advance(500);
                    collectTexts(*s, texts, seen);
                    settle();
                }
            for (const auto& [name, index] : clickable) {
                click(showAgain(*s), name, index);
                advance(500);
                collectTexts(*s, texts, seen);
                settle();
            }
        }
        UnloadScreen(*s);
        return texts;
    }
};

TEST_F(SampleLayout, EveryTextOfEveryScreenFitsItsWidget)
{
    int screens = 0;
    for (const ScreenEntry& entry : courseScreens()) {
        // The splash opens the course itself; it shows no texts of the sample content.
        if (entry.facts->skinFile.isEmpty() || entry.facts->name == QLatin1String("frm_startup"))
            continue;
        ++screens;
        for (const ShownText& t : walk(*entry.facts))
            if (const QString problem = layout::textProblem(t); !problem.isEmpty())
                ADD_FAILURE() << qPrintable(problem);
    }
    EXPECT_GT(screens, 30);
}

TEST(SampleSkins, PanelsStandClearAndSharedSkinsGiveOnePanelPerPlace)
{
    InstallFontSubstitutions();
    const std::vector<SkinLayout> skins = layout::sampleSkinLayouts(QStringLiteral(COURSE_BUILDER_DATA));
    EXPECT_GT(skins.size(), size_t(25));
    for (const SkinLayout& skin : skins)
        for (const QString& problem : layout::skinProblems(skin))
            ADD_FAILURE() << qPrintable(problem);
}

} // namespace
} // namespace course
