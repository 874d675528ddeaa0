// What frm_sndeffect may request from the content tree (see ContentNeeds.h).
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerContentNeeds([](const QString& root) {
    Q_UNUSED(root);
    ScreenNeeds s{QStringLiteral("frm_sndeffect"), {}};
    // The background loop, and the sounds every screen shares: leaving and the two verdicts.
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\soundeffect\\back.wav")));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\soundeffect\\retuern.wav")));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\soundeffect\\True.wav")));
    s.needs.push_back(needFile(ContentNeed::Wav, QStringLiteral("Data\\soundeffect\\False.wav")));
    return s;
});

} // namespace
} // namespace course
