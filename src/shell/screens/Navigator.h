// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen instances and the way from one screen to the next: show, show modally, load
// without showing, unload. Exactly one learner-facing screen is on display: the last one
// shown that is still loaded.
#include "shell/screens/Screen.h"
#include "shell/screens/ScreenTable.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace course {

class Navigator {
public:
    static Navigator& instance();

    // The screens built into the program (program/CourseScreens joins the folders'
    // tables); replaces the screens known before, and any added.
    static void useScreens(ScreenTable table);
    static const ScreenTable& screens();
    // One more screen without a facts record (a test's own).
    static void addScreen(const QString& name, ScreenFactory factory);
    static bool hasFactory(const QString& name);
    // Every screen the navigator can make, by name.
    static QStringList registeredNames();

    // The process-wide instance, created on first use; nullptr for an unknown name.
    Screen* screen(const QString& name);
    Screen* existing(const QString& name) const;
    std::vector<Screen*> instances() const;

    void show(Screen& s);
    // Hands over as every screen does: `to` shown first, `from` unloaded second. `to`'s
    // opening may wait (for the leaving sound), and presses run inside that wait: when the
    // child has moved on meanwhile (`from` left or opened afresh), this hand-over leaves
    // alone what the later one did. True when `to` is on display.
    bool handOver(Screen& from, Screen& to);
    void showModal(Screen& s);
    void load(Screen& s);
    void unload(Screen& s);

    // The screen on display (top of the shown ones), or nullptr.
    Screen* displayed() const;
    // Called whenever what is on display changes (the stage repaints, places devices).
    std::function<void()> onDisplayChanged;

    // Forget every instance (tests).
    void reset();

private:
    void updateActive();

    std::map<QString, std::unique_ptr<Screen>> instances_;
    std::vector<Screen*> shownOrder_;
    Screen* active_ = nullptr;
};

// Typed access: Screen classes declare `static constexpr const char* kName`.
template <class T>
T& screen()
{
    return static_cast<T&>(*Navigator::instance().screen(QString::fromLatin1(T::kName)));
}

void ShowScreen(Screen& s);
void ShowScreenModal(Screen& s);
void LoadScreen(Screen& s);
void UnloadScreen(Screen& s);
// By name, for destinations that may not be built in this program; false if unknown.
bool ShowScreenNamed(const QString& name);
bool HandOver(Screen& from, Screen& to);
// By name; false for a screen this program does not have (logged), or when `to` did not
// come on display.
bool HandOverTo(Screen& from, const QString& name);

} // namespace course
