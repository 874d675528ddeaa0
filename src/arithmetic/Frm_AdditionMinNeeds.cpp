// What Frm_AdditionMin may request from the content tree (see ContentNeeds.h).
#include "arithmetic/Frm_AdditionMinFacts.h"
#include "shell/content/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_AdditionMin, [](std::vector<ContentNeed>& needs, const QString& root) {
    Q_UNUSED(root);
    // The second operand never exceeds the first.
    for (int a = 0; a <= 9; ++a)
        for (int b = 0; b <= a; ++b)
            needs.push_back(needFile(ContentNeed::Wav, facts::Frm_AdditionMin.soundFolder + QStringLiteral("%1-%2.wav").arg(a).arg(b)));
});

} // namespace
} // namespace course
