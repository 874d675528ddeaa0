// What Frm_word may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    ScreenNeeds s{QStringLiteral("Frm_word"), {}};
    s.needs.push_back(needSkin(QStringLiteral("Word.skn"), QStringList{QStringLiteral("ButTest"), QStringLiteral("ButExit"), QStringLiteral("ButRecord"), QStringLiteral("ButSound"), QStringLiteral("ButNext"), QStringLiteral("ButPrev")}));
    s.needs.push_back(needFile(ContentNeed::Ini, QStringLiteral("Data\\Words.Ved")));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\Word\\001.wav")));
    // One pair per "Word" section; its sounds are numbered from 0.
    const int pairs = needsCount(root, QStringLiteral("Data\\Words.Ved"), QStringLiteral("intialization"), QStringLiteral("TotalWords"));
    for (int i = 0; i < pairs; ++i) {
        s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\Word\\%1.wav").arg(i)));
        s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\SOUND\\Word\\-%1.wav").arg(i)));
    }
    return s;
});

} // namespace
} // namespace course
