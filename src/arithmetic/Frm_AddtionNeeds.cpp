// What Frm_Addtion may request from the content tree (see ContentNeeds.h).
#include "arithmetic/Frm_AddtionFacts.h"
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_Addtion, [](std::vector<ContentNeed>& needs, const QString& root) {
    Q_UNUSED(root);
    for (int a = 0; a <= 9; ++a)
        for (int b = 0; b <= 9; ++b)
            needs.push_back(needFile(ContentNeed::Wav, facts::Frm_Addtion.soundFolder + QStringLiteral("%1-%2.wav").arg(a).arg(b)));
});

} // namespace
} // namespace course
