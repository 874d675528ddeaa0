// What Frm_video may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_video"), {}};
    s.needs.push_back(needFile(ContentNeed::Video, QStringLiteral("Data\\INTRO.avi")));
    return s;
});

} // namespace
} // namespace course
