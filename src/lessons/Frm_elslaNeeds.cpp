// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_elsla may request from the content tree (see ContentNeeds.h).
#include "lessons/Frm_elslaFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_elsla, [](std::vector<ContentNeed>& needs, const QString& root) {
    // Two topics; each step has a picture named by the file and a narration named by its number.
    const ScreenFacts& f = facts::Frm_elsla;
    for (const auto& [topic, letter] : {std::pair{QStringLiteral("Wodo"), QStringLiteral("W")}, std::pair{QStringLiteral("Elsala"), QStringLiteral("S")}}) {
        const QString file = f.pictureFolder + topic + QStringLiteral(".Ved");
        needs.push_back(needFile(ContentNeed::Ini, file));
        const int steps = needsCount(root, file, QStringLiteral("intialization"), QStringLiteral("TotalWords"));
        for (int n = 1; n <= steps; ++n) {
            const QString pic = needsValue(root, file, QStringLiteral("Word%1").arg(n), QStringLiteral("PicName"));
            needs.push_back(needFile(ContentNeed::Picture, f.pictureFolder + pic + QStringLiteral(".bmp")));
            needs.push_back(needFile(ContentNeed::Wav, f.soundFolder + letter + QString::number(n) + QStringLiteral(".wav")));
        }
    }
});

} // namespace
} // namespace course
