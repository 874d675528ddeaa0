// What frm_choisegamesgeneral may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("frm_choisegamesgeneral"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Chiose.skn"), QStringList{QStringLiteral("ButExit")}));
    return s;
});

} // namespace
} // namespace course
