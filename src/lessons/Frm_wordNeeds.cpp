// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_word may request from the content tree (see ContentNeeds.h).
#include "lessons/Frm_wordFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_word, [](std::vector<ContentNeed>& needs, const QString& root) {
    // One pair per "Word" section; its sounds are numbered from 0.
    const ScreenFacts& f = facts::Frm_word;
    const int pairs = needsCount(root, f.dataFile, QStringLiteral("intialization"), QStringLiteral("TotalWords"));
    for (int i = 0; i < pairs; ++i) {
        needs.push_back(needFile(ContentNeed::Wav, f.soundFolder + QStringLiteral("%1.wav").arg(i)));
        needs.push_back(needFile(ContentNeed::Wav, f.soundFolder + QStringLiteral("-%1.wav").arg(i)));
    }
});

} // namespace
} // namespace course
