// What Frm_Seasons may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_Seasons"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Seasons.skn"), QStringList{QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound")} + numberedNames(QStringLiteral("ch"), 1, 4)));
    for (int i = 1; i <= 5; ++i)
        s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\Fasoel\\%1.wav").arg(i, 3, 10, QLatin1Char('0'))));
    return s;
});

} // namespace
} // namespace course
