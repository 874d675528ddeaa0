// What Frm_Computer may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    ScreenNeeds s{QStringLiteral("Frm_Computer"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Computer.skn"), QStringList{QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound"), QStringLiteral("Next"), QStringLiteral("Prev")}));
    s.needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\Computer.Ved")));
    const QString file = QStringLiteral("Data\\Computer.Ved");
    const int items = needsCount(root, file, QStringLiteral("intialization"), QStringLiteral("TotalWords"));
    for (int n = 1; n <= items; ++n)
        s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Sound\\Computer\\%1.wav")
                                                         .arg(needsValue(root, file, QStringLiteral("Word%1").arg(n), QStringLiteral("sound")))));
    return s;
});

} // namespace
} // namespace course
