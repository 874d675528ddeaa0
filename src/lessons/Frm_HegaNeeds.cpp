// What Frm_Hega may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_Hega"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Hega.skn"), QStringList{QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound")} + numberedNames(QStringLiteral("Ch"), 1, 28)));
    s.needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\Hega.Ved")));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\Hega\\001.wav")));
    for (int n = 1; n <= 28; ++n) {
        const QString folder = QStringLiteral("Data\\SOUND\\Hega\\");
        s.needs.push_back(needFile(ContentNeed::Wav, folder + QStringLiteral("%1.wav").arg(n)));
        for (int k = 1; k <= 3; ++k) {
            s.needs.push_back(needFile(ContentNeed::Wav, folder + QStringLiteral("%1-%2.wav").arg(n).arg(k)));
            s.needs.push_back(needFile(ContentNeed::Picture, folder + QStringLiteral("%1-%2.gif").arg(n).arg(k)));
        }
    }
    return s;
});

} // namespace
} // namespace course
