// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_dic may request from the content tree (see ContentNeeds.h).
#include "lessons/Frm_dicFacts.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_dic, [](std::vector<ContentNeed>& needs, const QString& root) {
    // Sixteen category files; each word's picture and recording are named by its PicName.
    const QString& folder = facts::Frm_dic.pictureFolder;
    for (int k = 1; k <= 16; ++k) {
        const QString file = folder + QStringLiteral("C%1.ini").arg(k);
        needs.push_back(needFile(ContentNeed::Ini, file));
        const int words = needsCount(root, file, QStringLiteral("intialization"), QStringLiteral("TotalWords"));
        for (int n = 1; n <= words; ++n) {
            const QString name = needsValue(root, file, QStringLiteral("Word%1").arg(n), QStringLiteral("PicName"));
            needs.push_back(needFile(ContentNeed::Picture, folder + name + QStringLiteral(".gif")));
            needs.push_back(needFile(ContentNeed::Wav, facts::Frm_dic.soundFolder + name + QStringLiteral(".wav")));
        }
    }
});

} // namespace
} // namespace course
