// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/screens/Screen.h"

#include "platform/FlashPlayer.h"
#include "platform/MediaPlayerDevice.h"
#include "platform/Platform.h"
#include "shell/screens/EventScope.h"
#include "shell/screens/Repaint.h"
#include "shell/screens/StartupTuning.h"
#include "platform/Logging.h"

#include <algorithm>

namespace course {

Widget& Design::add(WidgetKind kind, const QString& name, int index, QRect twips)
{
    // The widget goes into the screen's own vector; creation order is also drawing order.
    out_.push_back(std::make_unique<Widget>(kind, name, index));
    out_.back()->geometry = twips;
    return *out_.back();
}

void Design::array(WidgetKind kind, const QString& name, int count, const std::function<void(Widget&, int)>& setup)
{
    // Elements get indexes 0 to count-1. An empty setup only creates them, and a count of zero or
    // less adds nothing.
    for (int i = 0; i < count; ++i) {
        Widget& w = add(kind, name, i);
        if (setup)
            setup(w, i);
    }
}

Widget& Design::timer(const QString& name, int intervalMs)
{
    Widget& t = add(WidgetKind::Timer, name);
    t.setInterval(intervalMs);
    return t;
}

std::unique_ptr<MediaPlayerDevice> Design::mediaPlayer() const
{
    // A platform without the hook yields nullptr rather than an error.
    return platform().makeMediaPlayer ? platform().makeMediaPlayer() : nullptr;
}

std::unique_ptr<FlashPlayer> Design::flashPlayer() const
{
    return platform().makeFlashPlayer ? platform().makeFlashPlayer() : nullptr;
}

namespace {
MissingWidgetHandler& missingWidgetHandler()
{
    static MissingWidgetHandler handler;
    return handler;
}
} // namespace

void SetMissingWidgetHandler(MissingWidgetHandler handler) { missingWidgetHandler() = std::move(handler); }

namespace {
const ScreenFacts& noFacts()
{
    static const ScreenFacts none;
    return none;
}
} // namespace

// A bare-name screen points at one shared empty record, so facts() and designSkinFile() always
// have a record to read.
Screen::Screen(QString name) : name_(std::move(name)), facts_(&noFacts()) {}

Screen::Screen(const ScreenFacts& facts) : name_(facts.name), facts_(&facts) {}

Screen::~Screen()
{
    // Marking the shared state dead before detaching lets anything that kept the state see that
    // this widget set is gone.
    if (state_)
        state_->live = false;
    for (auto& w : widgets_)
        w->detach();
}

void Screen::buildWidgets(bool live)
{
    dropWidgets();
    state_ = std::make_shared<WidgetSetState>();
    state_->live = live;
    // Only live loads advance the visit count. Detached design copies made by find or
    // prepareDesign leave it unchanged, so pending later callbacks still match.
    if (live)
        ++loads_;
    Design d(widgets_);
    design(d);
    // Attaching happens after design, so every widget the design made shares the one new state.
    for (auto& w : widgets_)
        w->attach(platform().scheduler, state_);
    skin_ = SkinState{};
    focusName_.clear(); // fresh widgets, fresh focus
}

void Screen::dropWidgets()
{
    if (state_)
        state_->live = false;
    // A handler of this screen may still be running: park the widgets until it returns.
    auto old = std::make_shared<std::vector<std::unique_ptr<Widget>>>(std::move(widgets_));
    for (auto& w : *old)
        w->detach();
    widgets_.clear();
    state_.reset();
    // An empty set has nothing a running handler could touch, so it is not retired.
    if (!old->empty())
        EventScope::retire(old);
}

void Screen::prepareDesign()
{
    if (loaded_ || !widgets_.empty())
        return;
    buildWidgets(false);
    // The count stays the same because the copy is not live, and dropping it leaves the screen as
    // it was, only with the design's first-use work done.
    dropWidgets();
}

Widget* Screen::find(const QString& name, int index)
{
    // The copy is built only once. Later lookups while unloaded reuse it until the next load
    // replaces it.
    if (widgets_.empty() && !loaded_)
        buildWidgets(false); // detached design copy for late handlers
    for (auto& w : widgets_)
        if (w->index == index && w->name == name)
            return w.get();
    return nullptr;
}

Widget& Screen::w(const QString& name, int index)
{
    if (Widget* found = find(name, index))
        return *found;
    auto& standIn = missing_[{name, index}];
    if (!standIn) {
        qCWarning(lcScreen) << name_ << "has no widget" << name << index;
        standIn = std::make_unique<Widget>(WidgetKind::PlainLabel, name, index);
    }
    if (const MissingWidgetHandler& handler = missingWidgetHandler())
        handler(name_, name, index);
    return *standIn;
}

void Screen::later(int ms, std::function<void()> fn)
{
    // alive_ dies with the screen, so the weak pointer expires on destruction. Example: scheduled
    // at visit 3, then unloaded and loaded again (visit 4), the callback returns without running
    // fn.
    platform().scheduler->startOnce(ms, [this, alive = std::weak_ptr<int>(alive_), visit = loads_, fn = std::move(fn)] {
        if (alive.expired() || !isLoaded() || loads_ != visit)
            return;
        EventScope scope;
        fn();
    });
}

void Screen::afterFirstPicture(std::function<void()> fn)
{
    // Without a hold, fn runs at once, with neither the loaded check nor an event scope.
    if (!Tuning().holdingForFirstPicture()) {
        fn();
        return;
    }
    Tuning().afterFirstPicture([this, alive = std::weak_ptr<int>(alive_), visit = loads_, fn = std::move(fn)] {
        if (alive.expired() || !isLoaded() || loads_ != visit)
            return;
        EventScope scope;
        fn();
    });
}

std::vector<Widget*> Screen::widgets()
{
    std::vector<Widget*> out;
    for (auto& w : widgets_)
        out.push_back(w.get());
    return out;
}

namespace {
bool takesFocus(const Widget& w) { return w.kind == WidgetKind::TextBox && w.visible && w.enabled; }
} // namespace

Widget* Screen::focusedTextBox()
{
    // The chosen box wins only while it can still take focus. Otherwise the first usable box in
    // design order does, and nullptr comes back when there is none.
    Widget* first = nullptr;
    for (auto& w : widgets_) {
        if (!takesFocus(*w))
            continue;
        if (w->name == focusName_ && w->index == focusIndex_)
            return w.get();
        if (!first)
            first = w.get();
    }
    return first;
}

void Screen::setFocus(const Widget& textBox)
{
    if (!takesFocus(textBox))
        return;
    focusName_ = textBox.name;
    focusIndex_ = textBox.index;
}

void Screen::focusNextTextBox()
{
    std::vector<Widget*> boxes;
    for (auto& w : widgets_)
        if (takesFocus(*w))
            boxes.push_back(w.get());
    if (boxes.empty())
        return;
    // Focus wraps around. With boxes A, B, C and focus on C, A comes next; when no focus is found,
    // A is chosen too.
    const auto at = std::find(boxes.begin(), boxes.end(), focusedTextBox());
    setFocus(at == boxes.end() || at + 1 == boxes.end() ? *boxes.front() : **(at + 1));
}

int Screen::arrayCount(const QString& name)
{
    int n = 0;
    for (auto& w : widgets_)
        if (w->name == name && w->index >= 0)
            ++n;
    return n;
}

Widget& Screen::loadElement(const QString& name, int index)
{
    if (Widget* existing = find(name, index))
        return *existing; // loading an element twice is a no-op here
    Widget* first = find(name, 0);
    if (!first)
        return w(name, index);
    auto clone = first->cloneAs(index);
    clone->attach(platform().scheduler, state_);
    // Keep elements of an array together (drawing order follows creation order).
    auto pos = widgets_.begin();
    // The clone goes after the last widget of that name. Example: [lbl0, lbl1, btn] becomes [lbl0,
    // lbl1, lbl2, btn].
    for (auto it = widgets_.begin(); it != widgets_.end(); ++it)
        if ((*it)->name == name)
            pos = it + 1;
    return **widgets_.insert(pos, std::move(clone));
}

void Screen::unloadElement(const QString& name, int index)
{
    if (index == 0)
        return; // the design element stays
    for (auto it = widgets_.begin(); it != widgets_.end(); ++it) {
        if ((*it)->name == name && (*it)->index == index) {
            (*it)->detach();
            // release hands ownership to the retired pointer, and erase then drops only the
            // emptied slot.
            EventScope::retire(std::shared_ptr<Widget>(it->release()));
            widgets_.erase(it);
            return;
        }
    }
}

} // namespace course
