// What Frm_dic may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    ScreenNeeds s{QStringLiteral("Frm_dic"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Dict.skn"), QStringList{QStringLiteral("ButExit"), QStringLiteral("ButSound"), QStringLiteral("Next"), QStringLiteral("Prev")} + numberedNames(QStringLiteral("C"), 1, 16)));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Dic\\001.wav")));
    // Sixteen category files; each word's picture and recording are named by its PicName.
    for (int k = 1; k <= 16; ++k) {
        const QString file = QStringLiteral("Data\\Dic\\C%1.ini").arg(k);
        s.needs.push_back(needFile(ContentNeed::Ini, file));
        const int words = needsCount(root, file, QStringLiteral("intialization"), QStringLiteral("TotalWords"));
        for (int n = 1; n <= words; ++n) {
            const QString name = needsValue(root, file, QStringLiteral("Word%1").arg(n), QStringLiteral("PicName"));
            s.needs.push_back(needFile(ContentNeed::Picture, QStringLiteral("Data\\Dic\\%1.gif").arg(name)));
            s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\Dic\\%1.wav").arg(name)));
        }
    }
    return s;
});

} // namespace
} // namespace course
