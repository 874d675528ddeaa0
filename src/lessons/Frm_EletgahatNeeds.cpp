// What Frm_Eletgahat may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_Eletgahat"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Eletgahat.skn"), QStringList{QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound"), QStringLiteral("Up"), QStringLiteral("Down"), QStringLiteral("Right"), QStringLiteral("Left")}));
    s.needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\Etgah.Ved")));
    for (int i = 1; i <= 5; ++i)
        s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\ELetgahat\\%1.wav").arg(i, 3, 10, QLatin1Char('0'))));
    return s;
});

} // namespace
} // namespace course
