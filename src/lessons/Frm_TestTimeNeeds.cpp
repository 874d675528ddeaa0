// What Frm_TestTime may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    ScreenNeeds s{QStringLiteral("Frm_TestTime"), {}};
    s.needs = questionBankNeeds(root, QStringLiteral("Time"), BankPictures::NumberJpg);
    s.needs.push_back(needSkin(QStringLiteral("Testtime.skn"), QStringList{QStringLiteral("ButExit"), QStringLiteral("NewQ")}));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Sound\\games\\001.wav")));
    return s;
});

} // namespace
} // namespace course
