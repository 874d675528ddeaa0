// What Frm_Arrange may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_Arrange"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Arrange.skn"), QStringList{QStringLiteral("Next"), QStringLiteral("Prev"), QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound")} + numberedNames(QString(), 1, 10)));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\Arrange\\001.wav")));
    for (int n = 1; n <= 10; ++n) {
        s.needs.push_back(needFile(ContentNeed::Picture, QStringLiteral("Data\\Arrange\\%1.bmp").arg(n)));
        s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\Arrange\\%1.wav").arg(n)));
    }
    return s;
});

} // namespace
} // namespace course
