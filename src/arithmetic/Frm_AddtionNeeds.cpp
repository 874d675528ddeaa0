// What Frm_Addtion may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_Addtion"), {}};
    // Both digit styles' skins carry the same buttons.
    s.needs.push_back(needSkin(QStringLiteral("EAddtion.skn"), QStringList{QStringLiteral("ButNumType1"), QStringLiteral("ButNumType2"), QStringLiteral("="), QStringLiteral("Mins"), QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound")} + numberedNames(QString(), 0, 19)));
    s.needs.push_back(needSkin(QStringLiteral("HAddtion.skn"), QStringList{QStringLiteral("ButNumType1"), QStringLiteral("ButNumType2"), QStringLiteral("="), QStringLiteral("Mins"), QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound")} + numberedNames(QString(), 0, 19)));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\Addtion\\001.wav")));
    for (int a = 0; a <= 9; ++a)
        for (int b = 0; b <= 9; ++b)
            s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\Addtion\\+\\%1-%2.wav").arg(a).arg(b)));
    return s;
});

} // namespace
} // namespace course
