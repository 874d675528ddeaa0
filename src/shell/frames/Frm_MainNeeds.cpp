// What Frm_Main may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_Main"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Main.skn"), QStringList{QStringLiteral("ButTimer"), QStringLiteral("ButSum"), QStringLiteral("ButTabel"), QStringLiteral("ButAshkal"), QStringLiteral("ButAlpha"), QStringLiteral("ButFsol"), QStringLiteral("Butcomputer"), QStringLiteral("ButDict"), QStringLiteral("Butyear"), QStringLiteral("ButEetghat"), QStringLiteral("ButWord"), QStringLiteral("ButSet"), QStringLiteral("ButFamly"), QStringLiteral("ButArange"), QStringLiteral("Butelsla"), QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("New Animation")}));
    s.needs.push_back(needFile(ContentNeed::Picture, QStringLiteral("Data\\Assistant.gif")));
    return s;
});

} // namespace
} // namespace course
