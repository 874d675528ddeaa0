#pragma once
// A screen: one process-wide instance per class, created on first use. Loading builds
// fresh widgets from the screen's design and runs its load handler; unloading throws the
// widgets away and keeps the instance's members.
#include "shell/stage/Skin.h"
#include "shell/screens/Widget.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace course {

class Screen;

// Builds a screen's design widgets (called at every load).
class Design {
public:
    explicit Design(std::vector<std::unique_ptr<Widget>>& out) : out_(out) {}
    // A widget with design geometry in twips (left, top, width, height).
    Widget& add(WidgetKind kind, const QString& name, int index = -1, QRect twips = {});
    // An array of count elements 0..count-1; setup is called for each.
    void array(WidgetKind kind, const QString& name, int count, const std::function<void(Widget&, int)>& setup);
    Widget& timer(const QString& name, int intervalMs);

private:
    std::vector<std::unique_ptr<Widget>>& out_;
};

class Screen {
public:
    explicit Screen(QString name);
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const QString& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    bool isShown() const { return loaded_ && shown_; }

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

    SkinState& skin() { return skin_; }
    // The skin file of the design, "" for screens without `Skin1`.
    virtual QString designSkinFile() const { return {}; }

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

} // namespace course
