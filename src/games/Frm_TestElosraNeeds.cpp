// What Frm_TestElosra may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    ScreenNeeds s{QStringLiteral("Frm_TestElosra"), {}};
    s.needs = questionBankNeeds(root, QStringLiteral("TestElosra"), BankPictures::EveryAnswer);
    s.needs.push_back(needSkin(QStringLiteral("Test3Word&3pic.skn"), QStringList{QStringLiteral("ButExit"), QStringLiteral("NewQ")}));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Sound\\games\\022.wav")));
    return s;
});

} // namespace
} // namespace course
