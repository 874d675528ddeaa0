// What Frm_Test3Elsla may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    ScreenNeeds s{QStringLiteral("Frm_Test3Elsla"), {}};
    s.needs = questionBankNeeds(root, QStringLiteral("Gelsla"), BankPictures::PicKey);
    s.needs.push_back(needSkin(QStringLiteral("TestOfElsala.skn"), QStringList{QStringLiteral("ButExit"), QStringLiteral("NewQ")}));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Sound\\games\\000.wav")));
    return s;
});

} // namespace
} // namespace course
