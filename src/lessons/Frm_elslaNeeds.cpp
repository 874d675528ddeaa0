// What Frm_elsla may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    ScreenNeeds s{QStringLiteral("Frm_elsla"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Elsala.skn"), QStringList{QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound"), QStringLiteral("ButNext"), QStringLiteral("ButPrev"), QStringLiteral("Sala"), QStringLiteral("Wodo")}));
    // Two topics; each step has a picture named by the file and a narration named by its number.
    for (const auto& [topic, letter] : {std::pair{QStringLiteral("Wodo"), QStringLiteral("W")}, std::pair{QStringLiteral("Elsala"), QStringLiteral("S")}}) {
        const QString file = QStringLiteral("Data\\Elsala\\%1.Ved").arg(topic);
        s.needs.push_back(needFile(ContentNeed::Ini, file));
        const int steps = needsCount(root, file, QStringLiteral("intialization"), QStringLiteral("TotalWords"));
        for (int n = 1; n <= steps; ++n) {
            const QString pic = needsValue(root, file, QStringLiteral("Word%1").arg(n), QStringLiteral("PicName"));
            s.needs.push_back(needFile(ContentNeed::Picture, QStringLiteral("Data\\Elsala\\%1.bmp").arg(pic)));
            s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\Elsla\\%1%2.wav").arg(letter).arg(n)));
        }
    }
    return s;
});

} // namespace
} // namespace course
