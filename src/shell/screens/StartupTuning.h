// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up optimisations, behind one seam. The screens and the stage say what happens
// (a screen went on display, the first picture was painted) and hand over work that may
// wait for the first picture. The plain tuning does that work at once and nothing else;
// main installs the program's own (CourseTuning), so the code that calls these reads as
// if there were none, and tests run plainly unless they install one.
#include <QString>

#include <functional>
#include <memory>

namespace course {

class Screen;

class StartupTuning {
public:
    virtual ~StartupTuning() = default;
    // Runs fn now, or once the first picture has been painted.
    virtual void afterFirstPicture(std::function<void()> fn) { fn(); }
    // Whether work handed to afterFirstPicture waits now.
    virtual bool holdingForFirstPicture() const { return false; }
    virtual void firstPicturePainted() {}
    virtual void screenShown(const Screen&) {}
    virtual void pointerOnButton(const Screen&, const QString& element) { (void)element; }
};

StartupTuning& Tuning();
// Installs `tuning` (nullptr: the plain one) and returns the one it replaces.
std::unique_ptr<StartupTuning> InstallTuning(std::unique_ptr<StartupTuning> tuning);

} // namespace course
