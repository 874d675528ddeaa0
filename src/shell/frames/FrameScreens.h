#pragma once
// The screens that frame the main menu: splash, intro film, exit and help.
#include "shell/screens/Screen.h"

namespace course {

class frm_startup : public Screen {
public:
    static constexpr const char* kName = "frm_startup";
    frm_startup() : Screen(QString::fromLatin1(kName)) {}
    QString designSkinFile() const override { return QStringLiteral("about.skn"); }
    void onLoad() override;
    void onActivate() override;

protected:
    void design(Design& d) override;
};

class Frm_video : public Screen {
public:
    static constexpr const char* kName = "Frm_video";
    Frm_video() : Screen(QString::fromLatin1(kName)) {}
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
    frm_about() : Screen(QString::fromLatin1(kName)) {}
    void onActivate() override;

protected:
    void design(Design& d) override;
};

class frm_help : public Screen {
public:
    static constexpr const char* kName = "frm_help";
    frm_help() : Screen(QString::fromLatin1(kName)) {}
    void onKeyDown(int keyCode) override;

protected:
    void design(Design& d) override;
};

// A picture of the content tree, or the program's own drawing when it is missing.
Picture ContentOrDesignPicture(const QString& contentPath, const QString& designName);

} // namespace course
