// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folder shell/screens: screens and their facts, widgets, navigation, event scopes, the shared
// globals and random numbers, leaving and the lesson buttons.
//
// A screen: one process-wide instance per class, created on first use. Loading builds
// fresh widgets from the screen's design and runs its load handler; unloading throws the
// widgets away and keeps the instance's members.
#include "shell/stage/Skin.h"
#include "shell/screens/ScreenFacts.h"
#include "shell/screens/Widget.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace course {

class Screen;
class MediaPlayerDevice;
class FlashPlayer;

// Builds a screen's design widgets (called at every load).
class Design {
public:
    explicit Design(std::vector<std::unique_ptr<Widget>>& out) : out_(out) {}
    // A widget with design geometry in twips (left, top, width, height).
    Widget& add(WidgetKind kind, const QString& name, int index = -1, QRect twips = {});
    // An array of count elements 0..count-1; setup is called for each.
    void array(WidgetKind kind, const QString& name, int count, const std::function<void(Widget&, int)>& setup);
    Widget& timer(const QString& name, int intervalMs);
    // The platform's players for media and Flash widgets; nullptr where it has none.
    std::unique_ptr<MediaPlayerDevice> mediaPlayer() const;
    std::unique_ptr<FlashPlayer> flashPlayer() const;

private:
    std::vector<std::unique_ptr<Widget>>& out_;
};

class Screen {
public:
    explicit Screen(QString name);
    // A screen described by its facts record (a static, see ScreenFacts.h): its name and
    // design skin come from there.
    explicit Screen(const ScreenFacts& facts);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const QString& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    bool isShown() const { return loaded_ && shown_; }
    // Counts the loads: a handler that waited can tell whether its screen was left and
    // opened afresh meanwhile.
    quint64 visit() const { return loads_; }

    // Widgets of the current load. When the screen is not loaded, a detached copy of the
    // design answers, so a handler resumed after its screen was unloaded changes nothing
    // that anyone sees and never brings the screen back.
    Widget& w(const QString& name, int index = -1);
    Widget* find(const QString& name, int index = -1);
    std::vector<Widget*> widgets();
    int arrayCount(const QString& name);       // elements currently loaded
    Widget& loadElement(const QString& name, int index); // copies element 0, hidden
    void unloadElement(const QString& name, int index);

    // Keyboard focus: the text box typed keys go to. Without a choice, or when the chosen
    // box is hidden or disabled, the first usable text box of the design has it.
    Widget* focusedTextBox();
    void setFocus(const Widget& textBox);
    void focusNextTextBox(); // Tab

    // Runs fn after ms on the clock, inside an event scope, provided this screen is then
    // still loaded and has not been loaded afresh meanwhile: what a screen deferred does
    // nothing once the learner has left it.
    void later(int ms, std::function<void()> fn);
    // Runs fn now, or, while the program's first picture is still to come, once it has
    // been painted (if this screen is then still loaded): work a child would not notice
    // coming a few milliseconds late, such as starting the background music.
    void afterFirstPicture(std::function<void()> fn);

    // Makes the design once without loading the screen, and lets it go: what a design
    // makes at its first use (pictures drawn in code, the faces they write with) is then
    // ready when the screen opens. Nothing for a loaded screen.
    void prepareDesign();

    SkinState& skin() { return skin_; }
    // The screen's facts record; an empty one for a screen made from a bare name.
    const ScreenFacts& facts() const { return *facts_; }
    // The skin file of the design, "" for screens without `Skin1`.
    virtual QString designSkinFile() const { return facts_->skinFile; }

    // --- handlers (the stage and the navigator call these)
    virtual void onLoad() {}
    virtual void onActivate() {}
    virtual void onKeyDown(int /*keyCode*/) {}
    virtual void onBackgroundMouseMove(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
    virtual void onSkinPress(const QString& /*element*/) {}
    virtual void onSkinElementEnter(const QString& /*element*/, double /*x*/, double /*y*/) {}
    virtual void onSkinElementRelease(const QString& /*element*/, int /*button*/, double /*x*/, double /*y*/) {}
    // Called at unload, before the widgets go (stop devices, recordings...).
    virtual void onUnload() {}

protected:
    virtual void design(Design& d) = 0;

private:
    friend class Navigator;
    void buildWidgets(bool live);
    void dropWidgets();

    QString name_;
    const ScreenFacts* facts_;
    quint64 loads_ = 0; // live loads so far, so that `later` knows a fresh visit
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    bool loaded_ = false;
    bool shown_ = false;
    std::vector<std::unique_ptr<Widget>> widgets_;
    std::shared_ptr<WidgetSetState> state_;
    SkinState skin_;
    QString focusName_;
    int focusIndex_ = -1;
    // Stand-ins for names the design lacks; kept so references to them stay valid.
    std::map<std::pair<QString, int>, std::unique_ptr<Widget>> missing_;
};

// What happens when code names a widget its screen's design lacks. The program logs it and
// hands out a stand-in; the tests install a handler that fails the test that caused it.
using MissingWidgetHandler = std::function<void(const QString& screen, const QString& widget, int index)>;
void SetMissingWidgetHandler(MissingWidgetHandler handler);

} // namespace course
