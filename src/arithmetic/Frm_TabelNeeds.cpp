// SPDX-License-Identifier: GPL-3.0-or-later
// What Frm_Tabel may request from the content tree (see ContentNeeds.h).
#include "arithmetic/Frm_Tabel.h"
#include "shell/screens/ContentCheck.h"

namespace course {
namespace {

const bool registered = registerScreenNeeds(facts::Frm_Tabel, [](std::vector<ContentNeed>& needs, const QString& root) {
    Q_UNUSED(root);
    for (int t = 1; t <= 12; ++t)
        for (int r = 1; r <= 12; ++r)
            needs.push_back(needFile(ContentNeed::Wav, Frm_Tabel::RowRecording(t, r)));
});

} // namespace
} // namespace course
