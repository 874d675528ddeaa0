// What Frm_Shape may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_Shape"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Shapes.skn"), QStringList{QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound")} + numberedNames(QStringLiteral("Sh"), 1, 7)));
    s.needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\Shape.Ved")));
    for (int i = 1; i <= 8; ++i)
        s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\Shape\\%1.wav").arg(i, 3, 10, QLatin1Char('0'))));
    return s;
});

} // namespace
} // namespace course
