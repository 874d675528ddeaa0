// What Frm_TestEletgahat may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    ScreenNeeds s{QStringLiteral("Frm_TestEletgahat"), {}};
    s.needs = questionBankNeeds(root, QStringLiteral("TestEletgahat"), BankPictures::FirstAnswer);
    s.needs.push_back(needSkin(QStringLiteral("TestArrange.skn"), QStringList{QStringLiteral("ButExit"), QStringLiteral("NewQ")}));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Sound\\games\\052.wav")));
    return s;
});

} // namespace
} // namespace course
