// What Frm_Famly may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_Famly"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Famly.skn"), QStringList{QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound")} + numberedNames(QStringLiteral("ch"), 1, 6)));
    s.needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\Famly.Ved")));
    for (int i = 1; i <= 7; ++i)
        s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\Famly\\%1.wav").arg(i, 3, 10, QLatin1Char('0'))));
    return s;
});

} // namespace
} // namespace course
