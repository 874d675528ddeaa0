// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folder shell/frames: the shell's own screens: start-up, splash, intro film, exit, help and
// the main menu.
//
// The screens that frame the main menu: splash, intro film, exit and help.
#include "shell/frames/FrameFacts.h"
#include "shell/screens/Screen.h"

namespace course {

class frm_startup : public Screen {
public:
    static constexpr const char* kName = "frm_startup";
    frm_startup() : Screen(facts::frm_startup) {}
    void onLoad() override;
    void onActivate() override;

protected:
    void design(Design& d) override;
};

class Frm_video : public Screen {
public:
    static constexpr const char* kName = "Frm_video";
    Frm_video() : Screen(facts::Frm_video) {}
    void onLoad() override;
    void onActivate() override;
    void onKeyDown(int keyCode) override;

protected:
    void design(Design& d) override;

private:
    void checkEnd();
};

class frm_about : public Screen {
public:
    static constexpr const char* kName = "frm_about";
    frm_about() : Screen(facts::frm_about) {}
    void onActivate() override;

protected:
    void design(Design& d) override;
};

class frm_help : public Screen {
public:
    static constexpr const char* kName = "frm_help";
    frm_help() : Screen(facts::frm_help) {}
    void onKeyDown(int keyCode) override;

protected:
    void design(Design& d) override;
};

// A picture of the content tree, or the program's own drawing when it is missing.
Picture ContentOrDesignPicture(const QString& contentPath, const QString& designName);

} // namespace course
