// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lessons that show one item of a numbered list at a time and page through it with
// two skin buttons, stopping at both ends: the prayer steps (`Frm_elsla`), the computer
// parts (`Frm_Computer`) and the picture dictionary (`Frm_dic`). The list is a data file
// whose "intialization" section counts the items ("TotalWords") and whose sections
// "Word1", "Word2"... hold them.
#include "shell/screens/Screen.h"

namespace course {

struct PagingValues {
    QString next, prev;            // the two paging buttons
    bool stopNarrationOnLeaving;   // "ButExit" silences the narration before the leaving sound
};

class PagedLesson : public Screen {
public:
    qint16 ItemCount = 0;
    qint16 CurrentItem = 0;

protected:
    PagedLesson(const ScreenFacts& facts, const PagingValues& paging) : Screen(facts), paging_(paging) {}

    // Shows item `CurrentItem`.
    virtual void showItem() = 0;

    // The count read from `file` ("TotalWords" as a number: a text without one counts 0),
    // then item 1 on show.
    void startList(const QString& file);
    // The paging buttons and "ButExit"; true when `element` was one of them.
    bool handlePaging(const QString& element);
    // The section of item `CurrentItem`.
    QString itemSection() const;

private:
    const PagingValues& paging_;
};

} // namespace course
