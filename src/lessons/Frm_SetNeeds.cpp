// What Frm_Set may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    ScreenNeeds s{QStringLiteral("Frm_Set"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Set.skn"), QStringList{QStringLiteral("ButExit"), QStringLiteral("ButNext"), QStringLiteral("ButPrev")}));
    s.needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\Set\\Index.Ved")));
    const QString index = QStringLiteral("Data\\Set\\Index.Ved");
    const int songs = needsCount(root, index, QStringLiteral("intialization"), QStringLiteral("TotalWords"));
    for (int n = 1; n <= songs; ++n)
        s.needs.push_back(needFile(ContentNeed::Movie, QStringLiteral("Data\\Set\\%1.swf")
                                                           .arg(needsValue(root, index, QStringLiteral("Word%1").arg(n), QStringLiteral("SwfName")))));
    return s;
});

} // namespace
} // namespace course
