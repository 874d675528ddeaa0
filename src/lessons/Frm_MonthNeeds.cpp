// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_Month may request from the content tree (see ContentNeeds.h).
#include "lessons/Frm_MonthFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_Month, [](std::vector<ContentNeed>& needs, const QString& root) {
    Q_UNUSED(root);
    const QString& folder = facts::Frm_Month.soundFolder;
    needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\CMonth.Ved")));
    needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\HMonth.Ved")));
    for (const char* intro : {"002", "003"})
        needs.push_back(needFile(ContentNeed::Wav, folder + QLatin1String(intro) + QStringLiteral(".wav")));
    // Gregorian months 0.wav..11.wav, Hijri months -0.wav..-11.wav.
    for (int i = 0; i < 12; ++i) {
        needs.push_back(needFile(ContentNeed::Wav, folder + QStringLiteral("%1.wav").arg(i)));
        needs.push_back(needFile(ContentNeed::Wav, folder + QStringLiteral("-%1.wav").arg(i)));
    }
});

} // namespace
} // namespace course
