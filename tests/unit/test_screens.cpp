// SPDX-License-Identifier: GPL-3.0-or-later
// Screen lifecycle: loading, unloading, handing over, modal display, late handlers,
// run-time array elements and timers.
#include "support/TestPlatform.h"
#include "qt_printers.h"

#include "shell/screens/EventScope.h"
#include "shell/screens/Globals.h"
#include "shell/screens/Navigator.h"
#include "shell/sound/SoundEffects.h"

#include <QStringList>

namespace course {
namespace {

// What the lifecycle screens did, in order, across all of them.
QStringList& events()
{
    // A function-local static shared by both lifecycle screens; it outlives each test, so SetUp
    // clears it.
    static QStringList log;
    return log;
}

class Frm_LifeA : public Screen {
public:
    static constexpr const char* kName = "Frm_LifeA";
    Frm_LifeA() : Screen(QString::fromLatin1(kName)) {}
    // Counts loads and sets setByLoad to 7, so a test can tell that the handler ran again; kept is
    // never touched here.
    void onLoad() override
    {
        ++loads;
        setByLoad = 7;
        events() << QStringLiteral("load A");
    }
    void onActivate() override
    {
        ++activations;
        events() << QStringLiteral("activate A");
    }
    void onUnload() override { events() << QStringLiteral("unload A"); }

    int loads = 0;
    int activations = 0;
    int ticks = 0;
    int setByLoad = 0;
    int designs = 0;
    QString kept; // the load handler leaves it alone

protected:
    // Counts its calls; gives Caption1 a fixed caption and geometry, a one-element Item array and
    // Timer2 at 1000 ms, which the tests find disabled after each load.
    void design(Design& d) override
    {
        ++designs;
        Widget& label = d.add(WidgetKind::EffectLabel, QStringLiteral("Caption1"), -1, QRect(600, 900, 3000, 700));
        label.setCaption(QStringLiteral("design caption"));
        d.array(WidgetKind::EffectLabel, QStringLiteral("Item"), 1, [](Widget& w, int) {
            w.setCaption(QStringLiteral("item"));
            w.geometry = QRect(100, 200, 300, 400);
        });
        // The tick handler captures this; the screen object and its counters stay the same across
        // unload and reload, only the widgets are rebuilt.
        d.timer(QStringLiteral("Timer2"), 1000).onTick = [this] { ++ticks; };
    }
};

class Frm_LifeB : public Screen {
public:
    static constexpr const char* kName = "Frm_LifeB";
    Frm_LifeB() : Screen(QString::fromLatin1(kName)) {}
    // Logs whether Frm_LifeA is still loaded, which shows that a handover loads the next screen
    // before it unloads the current one.
    void onLoad() override
    {
        // The screen that handed over is still loaded while the next one loads.
        events() << QStringLiteral("load B (A loaded: %1)").arg(screen<Frm_LifeA>().isLoaded() ? "yes" : "no");
    }
    void onActivate() override { events() << QStringLiteral("activate B"); }
    void onUnload() override { events() << QStringLiteral("unload B"); }

protected:
    void design(Design& d) override { d.add(WidgetKind::EffectImage, QStringLiteral("FXImage1")); }
};

class ScreensTest : public CourseTest {
protected:
    // Both lifecycle screens are registered and the shared event log is emptied before each test.
    void SetUp() override
    {
        CourseTest::SetUp();
        AddTestScreen<Frm_LifeA>();
        AddTestScreen<Frm_LifeB>();
        events().clear();
    }
    Frm_LifeA& a() { return screen<Frm_LifeA>(); }
    Frm_LifeB& b() { return screen<Frm_LifeB>(); }
};

TEST_F(ScreensTest, UnloadKeepsMembersAndReloadGivesTheDesignBack)
{
    ShowScreen(a());
    ASSERT_EQ(a().loads, 1);
    // Members and widgets are both changed before the unload, to tell apart what survives
    // (members) from what the design rebuilds (widgets).
    a().kept = QStringLiteral("from the first visit");
    a().setByLoad = 99;
    Widget& label = a().w(QStringLiteral("Caption1"));
    label.setCaption(QStringLiteral("changed at run time"));
    label.move(0, 0, 10, 10);
    label.visible = false;
    a().w(QStringLiteral("Timer2")).setEnabled(true);

    UnloadScreen(a());
    EXPECT_FALSE(a().isLoaded());
    ShowScreen(a());

    EXPECT_EQ(a().loads, 2);                               // load handler ran again
    EXPECT_EQ(a().setByLoad, 7);                           // ... and set what it sets
    EXPECT_EQ(a().kept, QStringLiteral("from the first visit")); // the rest is kept
    const Widget& fresh = a().w(QStringLiteral("Caption1"));
    EXPECT_EQ(fresh.caption(), QStringLiteral("design caption"));
    EXPECT_EQ(fresh.geometry, QRect(600, 900, 3000, 700));
    EXPECT_TRUE(fresh.visible);
    EXPECT_FALSE(a().w(QStringLiteral("Timer2")).isEnabled());
    EXPECT_EQ(a().w(QStringLiteral("Timer2")).interval(), 1000);
}

// The pointer on a button makes the design of the screen it opens, ahead of the press.
TEST_F(ScreensTest, PreparingTheDesignNeitherLoadsTheScreenNorTouchesALoadedOne)
{
    // prepareDesign runs design without loading; on a screen that is already loaded it does
    // nothing, so run-time changes stay.
    a().prepareDesign();
    EXPECT_EQ(a().designs, 1);
    EXPECT_FALSE(a().isLoaded());
    EXPECT_EQ(a().loads, 0);

    ShowScreen(a());
    EXPECT_EQ(a().loads, 1);
    a().w(QStringLiteral("Caption1")).setCaption(QStringLiteral("changed at run time"));
    const int designs = a().designs;
    a().prepareDesign();
    EXPECT_EQ(a().designs, designs);
    EXPECT_EQ(a().w(QStringLiteral("Caption1")).caption(), QStringLiteral("changed at run time"));
}

TEST_F(ScreensTest, HandingOverShowsTheNextScreenThenUnloadsTheCurrentOne)
{
    ShowScreen(a());
    events().clear();

    // The handover order is: show the next screen, then unload the current one; the log shows B
    // loading and activating while A is still loaded.
    ShowScreen(b());
    UnloadScreen(a());

    EXPECT_EQ(events(), (QStringList{QStringLiteral("load B (A loaded: yes)"), QStringLiteral("activate B"),
                                     QStringLiteral("unload A")}));
    EXPECT_EQ(Navigator::instance().displayed(), &b());
    EXPECT_FALSE(a().isLoaded());
    EXPECT_TRUE(b().isShown());
}

TEST_F(ScreensTest, ShowingAShownScreenAgainDoesNotReloadIt)
{
    ShowScreen(a());
    a().w(QStringLiteral("Caption1")).setCaption(QStringLiteral("run time"));
    ShowScreen(a());
    EXPECT_EQ(a().loads, 1);
    EXPECT_EQ(a().w(QStringLiteral("Caption1")).caption(), QStringLiteral("run time"));
}

TEST_F(ScreensTest, ModalShowWaitsUntilTheModalScreenUnloadsAndReactivatesTheOneBeneath)
{
    ShowScreen(a());
    ASSERT_EQ(a().activations, 1);
    bool beneathStayedLoaded = false;
    Screen* displayedMeanwhile = nullptr;
    // At 1500 ms this callback finds B displayed over a still-loaded A and unloads B;
    // ShowScreenModal returns only then, so the clock reads 1500 afterwards.
    clock.startOnce(1500, [&] {
        beneathStayedLoaded = a().isLoaded();
        displayedMeanwhile = Navigator::instance().displayed();
        EventScope scope;
        UnloadScreen(b());
    });
    events().clear();

    {
        EventScope scope;
        ShowScreenModal(b()); // returns only once b is gone
    }

    EXPECT_EQ(clock.nowMs(), 1500);
    EXPECT_TRUE(beneathStayedLoaded);
    EXPECT_EQ(displayedMeanwhile, &b());
    EXPECT_FALSE(b().isLoaded());
    EXPECT_EQ(Navigator::instance().displayed(), &a());
    EXPECT_EQ(a().loads, 1);
    // The screen beneath is activated a second time without being loaded again.
    EXPECT_EQ(a().activations, 2);
    EXPECT_EQ(events(), (QStringList{QStringLiteral("load B (A loaded: yes)"), QStringLiteral("activate B"),
                                     QStringLiteral("unload B"), QStringLiteral("activate A")}));
}

TEST_F(ScreensTest, AHandlerResumedAfterItsScreenWentChangesOnlyADetachedCopy)
{
    // A 2000 ms and a 500 ms narration; the block below waits on the first and resumes at 2000 ms,
    // long after the 300 ms handover.
    writeWav(QStringLiteral("Data/SOUND/Life/1.wav"), 2000);
    writeWav(QStringLiteral("Data/SOUND/Life/2.wav"), 500);
    ShowScreen(a());
    PlayAfterCurrent(DataRoot + QStringLiteral("Data\\SOUND\\Life\\1.wav"));
    // The learner leaves while the handler below waits for the narration.
    clock.startOnce(300, [this] {
        EventScope scope;
        ShowScreen(b());
        UnloadScreen(a());
    });

    {
        EventScope scope;
        PlayAfterCurrent(DataRoot + QStringLiteral("Data\\SOUND\\Life\\2.wav"));
        // These changes reach only a detached copy: the reloaded screen later shows the design
        // caption and a disabled Timer2.
        a().w(QStringLiteral("Caption1")).setCaption(QStringLiteral("too late"));
        a().w(QStringLiteral("Timer2")).setEnabled(true);
    }

    EXPECT_EQ(clock.nowMs(), 2000);
    EXPECT_FALSE(a().isLoaded());
    EXPECT_EQ(Navigator::instance().displayed(), &b());
    EXPECT_EQ(a().loads, 1);
    advance(5000);
    // The timer enabled on the detached copy never ticks.
    EXPECT_EQ(a().ticks, 0); // the detached copy's timer never runs

    ShowScreen(a());
    EXPECT_EQ(a().w(QStringLiteral("Caption1")).caption(), QStringLiteral("design caption"));
    EXPECT_FALSE(a().w(QStringLiteral("Timer2")).isEnabled());
}

TEST_F(ScreensTest, RunTimeArrayElementsLoadHiddenAndVanishAtUnload)
{
    ShowScreen(a());
    ASSERT_EQ(a().arrayCount(QStringLiteral("Item")), 1);
    a().w(QStringLiteral("Item"), 0).setCaption(QStringLiteral("changed first"));

    // A new element starts hidden and copies element 0 as it is now, with the run-time caption
    // rather than the design one.
    Widget& second = a().loadElement(QStringLiteral("Item"), 1);
    EXPECT_FALSE(second.visible);
    EXPECT_EQ(second.caption(), QStringLiteral("changed first")); // copies element 0 as it is now
    EXPECT_EQ(second.geometry, QRect(100, 200, 300, 400));
    a().loadElement(QStringLiteral("Item"), 2);
    EXPECT_EQ(a().arrayCount(QStringLiteral("Item")), 3);

    a().unloadElement(QStringLiteral("Item"), 2);
    EXPECT_EQ(a().find(QStringLiteral("Item"), 2), nullptr);
    // Unloading element 0, the design element, leaves it in place.
    a().unloadElement(QStringLiteral("Item"), 0); // the design element stays
    EXPECT_NE(a().find(QStringLiteral("Item"), 0), nullptr);

    UnloadScreen(a());
    ShowScreen(a());
    // After a reload only the design element is there again.
    EXPECT_EQ(a().arrayCount(QStringLiteral("Item")), 1);
    EXPECT_EQ(a().find(QStringLiteral("Item"), 1), nullptr);
}

TEST_F(ScreensTest, TimersTickOnlyWhileTheirScreenIsLoadedAndAfterBeingEnabled)
{
    ShowScreen(a());
    // No ticks while disabled; once enabled, 2500 ms at a 1000 ms interval gives ticks at 1000 and
    // 2000, so 2.
    advance(3000);
    EXPECT_EQ(a().ticks, 0); // disabled by design

    a().w(QStringLiteral("Timer2")).setEnabled(true);
    advance(2500);
    EXPECT_EQ(a().ticks, 2);

    UnloadScreen(a());
    advance(5000);
    EXPECT_EQ(a().ticks, 2);

    ShowScreen(a());
    advance(5000);
    // Reloading disables the timer again; enabling it and waiting 1000 ms gives the third tick.
    EXPECT_EQ(a().ticks, 2); // loaded again, disabled again
    a().w(QStringLiteral("Timer2")).setEnabled(true);
    advance(1000);
    EXPECT_EQ(a().ticks, 3);
}

TEST_F(ScreensTest, ATickThatLeavesItsScreenRunsSafely)
{
    ShowScreen(a());
    Widget& timer = a().w(QStringLiteral("Timer2"));
    // The handler hands over to B and unloads its own screen, then still uses a widget; only one
    // tick happens in 10 s because the unload stops the timer.
    timer.onTick = [this] {
        ++a().ticks;
        ShowScreen(b());
        UnloadScreen(a());
        // Still usable inside the handler that unloaded it.
        a().w(QStringLiteral("Caption1")).setCaption(QStringLiteral("after unload"));
    };
    timer.setEnabled(true);
    advance(10000);
    EXPECT_EQ(a().ticks, 1);
    EXPECT_EQ(Navigator::instance().displayed(), &b());
}

TEST_F(ScreensTest, UnknownScreenNamesAreRefused)
{
    // An unknown name gives a null screen, and ShowScreenNamed returns false and leaves the
    // displayed screen as it was.
    EXPECT_EQ(Navigator::instance().screen(QStringLiteral("Frm_NoSuchScreen")), nullptr);
    ShowScreen(a());
    EXPECT_FALSE(ShowScreenNamed(QStringLiteral("Frm_NoSuchScreen")));
    EXPECT_EQ(Navigator::instance().displayed(), &a());
    EXPECT_TRUE(ShowScreenNamed(QStringLiteral("Frm_LifeB")));
    EXPECT_EQ(Navigator::instance().displayed(), &b());
}

} // namespace
} // namespace course
