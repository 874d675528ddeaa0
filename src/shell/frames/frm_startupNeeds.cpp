// What frm_startup may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("frm_startup"), {}};
    s.needs.push_back(needSkin(QStringLiteral("about.skn"), QStringList{}));
    return s;
});

} // namespace
} // namespace course
