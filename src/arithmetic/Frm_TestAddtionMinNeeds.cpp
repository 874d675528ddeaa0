// What Frm_TestAddtionMin may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_TestAddtionMin"), {}};
    s.needs.push_back(needSkin(QStringLiteral("-TestEAddtion.skn"), QStringList{QStringLiteral("Butok"), QStringLiteral("ButExit")}));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Sound\\games\\393.wav")));
    return s;
});

} // namespace
} // namespace course
