// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_Arrange may request from the content tree (see ContentNeeds.h).
#include "arithmetic/Frm_ArrangeFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_Arrange, [](std::vector<ContentNeed>& needs, const QString& root) {
    Q_UNUSED(root);
    const ScreenFacts& f = facts::Frm_Arrange;
    for (int n = 1; n <= 10; ++n) {
        needs.push_back(needFile(ContentNeed::Picture, f.pictureFolder + QStringLiteral("%1.bmp").arg(n)));
        needs.push_back(needFile(ContentNeed::Wav, f.soundFolder + QStringLiteral("%1.wav").arg(n)));
    }
});

} // namespace
} // namespace course
