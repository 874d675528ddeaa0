// What Frm_GTest3Word3pic may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    ScreenNeeds s{QStringLiteral("Frm_GTest3Word3pic"), {}};
    s.needs = questionBankNeeds(root, QStringLiteral("GTest3Word3pic"), BankPictures::EveryAnswer);
    s.needs.push_back(needSkin(QStringLiteral("Test3Word&3pic.skn"), QStringList{QStringLiteral("ButExit"), QStringLiteral("NewQ")}));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Sound\\games\\022.wav")));
    return s;
});

} // namespace
} // namespace course
