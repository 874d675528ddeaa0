// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Frm_Computer`: the computer lesson. The parts of a computer one at a time, a name and
// an explanation each, spoken as they are shown; the recorder keeps a state of its own.
#include "lessons/Frm_ComputerFacts.h"
#include "lessons/PagedLesson.h"

namespace course {

class Frm_Computer : public PagedLesson {
public:
    static constexpr const char* kName = "Frm_Computer";
    Frm_Computer();
    void onLoad() override;
    void onSkinPress(const QString& element) override;

    // Shows and speaks item `CurrentItem`.
    void FillLAbel();

    // This screen's recorder state (1 ready, 2 recording), apart from the other lessons'.
    qint16 ComputerRecorderState = 0;

protected:
    void design(Design& d) override;
    void showItem() override { FillLAbel(); }
};

} // namespace course
