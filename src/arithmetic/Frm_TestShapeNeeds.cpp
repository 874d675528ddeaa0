// What Frm_TestShape may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_TestShape"), {}};
    s.needs.push_back(needSkin(QStringLiteral("TestShapes.skn"), QStringList{QStringLiteral("ButExit")} + numberedNames(QStringLiteral("Sh"), 1, 7)));
    s.needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\Games\\TestShape\\Shape.Ved")));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Sound\\games\\391.wav")));
    return s;
});

} // namespace
} // namespace course
