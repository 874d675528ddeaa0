// What Frm_Timer may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_Timer"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Timer.skn"), QStringList{QStringLiteral("ButTest"), QStringLiteral("ButExit")}));
    for (int k = 0; k <= 9; ++k)
        s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Sound\\Clock\\%1.wav").arg(k, 3, 10, QLatin1Char('0'))));
    return s;
});

} // namespace
} // namespace course
