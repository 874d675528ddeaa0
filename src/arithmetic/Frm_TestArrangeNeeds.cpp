// What Frm_TestArrange may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    ScreenNeeds s{QStringLiteral("Frm_TestArrange"), {}};
    s.needs = questionBankNeeds(root, QStringLiteral("TestArrange"), BankPictures::FirstAnswer);
    s.needs.push_back(needSkin(QStringLiteral("TestArrange.skn"), QStringList{QStringLiteral("ButExit"), QStringLiteral("NewQ")}));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Sound\\games\\000.wav")));
    return s;
});

} // namespace
} // namespace course
