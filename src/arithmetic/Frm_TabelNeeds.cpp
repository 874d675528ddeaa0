// What Frm_Tabel may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("Frm_Tabel"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Tabel.skn"), QStringList{QStringLiteral("Next"), QStringLiteral("Prev"), QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound")} + numberedNames(QString(), 1, 12)));
    // Table and row joined; rows 1 and 2 of table 11 take a hyphen so they do not clash with
    // rows 11 and 12 of table 1.
    for (int t = 1; t <= 12; ++t)
        for (int r = 1; r <= 12; ++r)
            s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\Tabel\\%1%2%3.wav")
                                                             .arg(t == 11 && r <= 2 ? QStringLiteral("-") : QString()).arg(t).arg(r)));
    return s;
});

} // namespace
} // namespace course
