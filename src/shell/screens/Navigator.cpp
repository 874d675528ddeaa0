// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens/Navigator.h"

#include "platform/Platform.h"
#include "platform/Scheduler.h"
#include "shell/screens/EventScope.h"
#include "platform/Logging.h"
#include "shell/screens/Repaint.h"

#include <algorithm>

namespace course {

namespace {
// The table from useScreens and the factories by screen name. They are kept in a function-local
// static, which is built on first use.
struct Known {
    ScreenTable table;
    std::map<QString, ScreenFactory> factories;
};
Known& known()
{
    static Known all;
    return all;
}
std::map<QString, ScreenFactory>& factories() { return known().factories; }
} // namespace

Navigator& Navigator::instance()
{
    static Navigator nav;
    return nav;
}

// Replaces the table and drops every factory, including those from addScreen, then registers one
// per entry. Of two entries with the same name, the later wins. Existing instances are kept.
void Navigator::useScreens(ScreenTable table)
{
    Known& k = known();
    k.table = std::move(table);
    k.factories.clear();
    for (const ScreenEntry& entry : k.table)
        k.factories[entry.facts->name] = entry.make;
}

const ScreenTable& Navigator::screens() { return known().table; }

void Navigator::addScreen(const QString& name, ScreenFactory factory) { factories()[name] = std::move(factory); }

bool Navigator::hasFactory(const QString& name) { return factories().count(name) > 0; }

QStringList Navigator::registeredNames()
{
    QStringList names;
    for (const auto& entry : factories())
        names << entry.first;
    return names;
}

// At most one instance per name, created on first request and kept until reset. Returns nullptr
// when no factory exists.
Screen* Navigator::screen(const QString& name)
{
    if (auto it = instances_.find(name); it != instances_.end())
        return it->second.get();
    auto f = factories().find(name);
    if (f == factories().end())
        return nullptr;
    return (instances_[name] = f->second()).get();
}

Screen* Navigator::existing(const QString& name) const
{
    auto it = instances_.find(name);
    return it == instances_.end() ? nullptr : it->second.get();
}

std::vector<Screen*> Navigator::instances() const
{
    std::vector<Screen*> out;
    for (auto& [name, s] : instances_)
        out.push_back(s.get());
    return out;
}

void Navigator::load(Screen& s)
{
    if (s.loaded_)
        return;
    // The scope keeps anything retired during onLoad alive until onLoad has returned.
    EventScope scope;
    s.buildWidgets(true);
    s.loaded_ = true;
    s.shown_ = false;
    qCDebug(lcScreen) << "load" << s.name();
    s.onLoad();
}

void Navigator::show(Screen& s)
{
    EventScope scope;
    Screen* before = displayed();
    // The screen on display and its visit are remembered before loading, because onLoad may wait
    // while the child moves on.
    const quint64 beforeVisit = before ? before->visit() : 0;
    // Only a screen not yet loaded is opening. An already loaded one is just brought to the top.
    const bool opening = !s.loaded_;
    load(s);
    if (!s.loaded_)
        return; // its load handler unloaded it again
    Screen* now = displayed();
    // Either another screen is now on display, or the same screen was reopened in a new visit.
    if (opening && !s.shown_ && (now != before || (now && now->visit() != beforeVisit))) {
        // Its load handler waited, and meanwhile the child went on to another screen: this
        // one never comes on display.
        qCDebug(lcScreen) << "not showing" << s.name() << ": another screen came on display while it opened";
        unload(s);
        return;
    }
    s.shown_ = true;
    // Moves s to the end without duplicates, so displayed() finds it first.
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), &s), shownOrder_.end());
    shownOrder_.push_back(&s);
    updateActive();
}

bool Navigator::handOver(Screen& from, Screen& to)
{
    EventScope scope;
    const bool fromLoaded = from.loaded_;
    const quint64 visit = from.visit();
    show(to);
    // from is unloaded only when it stayed loaded in the same visit and `to` really came on
    // display. A hand-over to itself unloads nothing.
    const bool stillThere = fromLoaded && from.loaded_ && from.visit() == visit;
    if (&from != &to && stillThere && to.isShown())
        unload(from);
    return to.isShown();
}

void Navigator::showModal(Screen& s)
{
    show(s);
    // The caller waits here; the stage gives input only to the screen on display.
    RequestRepaint();
    // Blocks inside the scheduler until s has been unloaded.
    platform().scheduler->waitUntil([&s] { return !s.isLoaded(); });
}

void Navigator::unload(Screen& s)
{
    if (!s.loaded_)
        return;
    EventScope scope;
    qCDebug(lcScreen) << "unload" << s.name();
    // onUnload runs while the widgets still exist. They are dropped only afterwards.
    s.onUnload();
    s.loaded_ = false;
    s.shown_ = false;
    s.dropWidgets();
    s.skin_ = SkinState{};
    shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), &s), shownOrder_.end());
    // Clearing active_ lets the screen that comes back on display receive onActivate again.
    if (active_ == &s)
        active_ = nullptr;
    updateActive();
}

Screen* Navigator::displayed() const
{
    // The most recently shown screen that is still shown.
    for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it)
        if ((*it)->isShown())
            return *it;
    return nullptr;
}

void Navigator::updateActive()
{
    Screen* top = displayed();
    // onDisplayChanged runs on every update. onActivate runs only when the top screen differs from
    // the last active one.
    if (onDisplayChanged)
        onDisplayChanged();
    if (top && top != active_) {
        active_ = top;
        top->onActivate();
    }
}

void Navigator::reset()
{
    // Every loaded screen is unloaded before the instances are destroyed, then everything parked
    // is flushed.
    for (auto& [name, s] : instances_)
        if (s->isLoaded())
            unload(*s);
    shownOrder_.clear();
    active_ = nullptr;
    instances_.clear();
    EventScope::flush();
}

void ShowScreen(Screen& s) { Navigator::instance().show(s); }
void ShowScreenModal(Screen& s) { Navigator::instance().showModal(s); }
void LoadScreen(Screen& s) { Navigator::instance().load(s); }
void UnloadScreen(Screen& s) { Navigator::instance().unload(s); }

bool HandOver(Screen& from, Screen& to) { return Navigator::instance().handOver(from, to); }

// Returns false and logs when no screen of that name exists. Otherwise returns whether the target
// came on display.
bool HandOverTo(Screen& from, const QString& name)
{
    Screen* to = Navigator::instance().screen(name);
    if (!to) {
        qCCritical(lcScreen) << "no screen" << name << "in this program";
        return false;
    }
    return HandOver(from, *to);
}

bool ShowScreenNamed(const QString& name)
{
    // Creates the screen on first use, and logs and returns false when the name is unknown.
    Screen* s = Navigator::instance().screen(name);
    if (!s) {
        qCCritical(lcScreen) << "no screen" << name << "in this program";
        return false;
    }
    ShowScreen(*s);
    return true;
}

} // namespace course
