// What Frm_TestWord may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    ScreenNeeds s{QStringLiteral("Frm_TestWord"), {}};
    s.needs = questionBankNeeds(root, QStringLiteral("TestWord"), BankPictures::None);
    s.needs.push_back(needSkin(QStringLiteral("Test3Word.skn"), QStringList{QStringLiteral("ButExit"), QStringLiteral("NewQ")}));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Sound\\games\\047.wav")));
    return s;
});

} // namespace
} // namespace course
