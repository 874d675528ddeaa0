// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `Frm_Tabel`: the multiplication table lesson. A table key shows row 1 of that table as
// table x row = product and speaks it; "Next" and "Prev" walk rows 1 to 12.
#include "arithmetic/Frm_TabelFacts.h"
#include "shell/screens/Screen.h"

namespace course {

class Frm_Tabel : public Screen {
public:
    static constexpr const char* kName = "Frm_Tabel";
    Frm_Tabel() : Screen(facts::Frm_Tabel) {}
    void onLoad() override;
    void onSkinPress(const QString& element) override;

    // Speaks the row on show, at once.
    void playtabel();
    // The recording of one row, relative to DataRoot.
    static QString RowRecording(qint64 table, qint64 row);

protected:
    void design(Design& d) override;

private:
    void showRow(qint64 row);
};

} // namespace course
