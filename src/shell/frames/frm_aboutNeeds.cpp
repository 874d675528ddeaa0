// What frm_about may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("frm_about"), {}};
    // The goodbye picture; the program draws its own when the file is missing.
    s.needs.push_back(needFile(ContentNeed::Picture, QStringLiteral("Data\\Exit.gif")));
    return s;
});

} // namespace
} // namespace course
