// What Frm_Month may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_Month"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Year.skn"), QStringList{QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound"), QStringLiteral("ButHegre"), QStringLiteral("Butmelade")}));
    s.needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\CMonth.Ved")));
    s.needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\HMonth.Ved")));
    for (const char* intro : {"001", "002", "003"})
        s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\MOnth\\%1.wav").arg(QLatin1String(intro))));
    // Gregorian months 0.wav..11.wav, Hijri months -0.wav..-11.wav.
    for (int i = 0; i < 12; ++i) {
        s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\MOnth\\%1.wav").arg(i)));
        s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\MOnth\\-%1.wav").arg(i)));
    }
    return s;
});

} // namespace
} // namespace course
