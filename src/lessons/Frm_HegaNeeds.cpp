// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_Hega may request from the content tree (see ContentNeeds.h).
#include "lessons/Frm_HegaFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

// The content root goes unused: every need is a path under the lesson's sound folder, built the
// same way for all 28 letters.
const bool registered = registerScreenNeeds(facts::Frm_Hega, [](std::vector<ContentNeed>& needs, const QString& root) {
    Q_UNUSED(root);
    for (int n = 1; n <= 28; ++n) {
        // Letter 5 yields 5.wav, then 5-1.wav with 5-1.gif through 5-3.wav with 5-3.gif: seven
        // needs per letter, 196 in all.
        const QString letter = facts::Frm_Hega.soundFolder + QString::number(n);
        needs.push_back(needFile(ContentNeed::Wav, letter + QStringLiteral(".wav")));
        for (int k = 1; k <= 3; ++k) {
            needs.push_back(needFile(ContentNeed::Wav, letter + QStringLiteral("-%1.wav").arg(k)));
            needs.push_back(needFile(ContentNeed::Picture, letter + QStringLiteral("-%1.gif").arg(k)));
        }
    }
});

} // namespace
} // namespace course
