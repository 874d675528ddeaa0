// What the spelling screens Frm_TestHega and Frm_GTestHega may request (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

// Both spelling screens share one skin, which must hold ButExit and NewQ, and one game sound. Only
// the screen name and the question bank differ, and the bank needs no pictures.
ScreenNeeds spelling(const QString& screen, const QString& bank, const QString& root)
{
    ScreenNeeds s{screen, questionBankNeeds(root, bank, BankPictures::None)};
    s.needs.push_back(needSkin(QStringLiteral("TestOfElHega.skn"), {QStringLiteral("ButExit"), QStringLiteral("NewQ")}));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Sound\\games\\390.wav")));
    return s;
}

// There is one registration per screen, so each screen's needs are checked under its own name.
const bool lessonTest = registerContentNeeds([](const QString& root) {
    return spelling(QStringLiteral("Frm_TestHega"), QStringLiteral("TestHega"), root);
});
const bool generalGame = registerContentNeeds([](const QString& root) {
    return spelling(QStringLiteral("Frm_GTestHega"), QStringLiteral("GTestHega"), root);
});

} // namespace
} // namespace course
