// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every screen's facts record, for the skins that the builder draws for them.
#include "arithmetic/ArithmeticTestFacts.h"
#include "arithmetic/ArithmeticLessonFacts.h"
#include "arithmetic/Frm_ArrangeFacts.h"
#include "arithmetic/Frm_ShapeFacts.h"
#include "arithmetic/Frm_TabelFacts.h"
#include "arithmetic/Frm_TestShapeFacts.h"
#include "games/MatchingRows.h"
#include "games/PicturesRows.h"
#include "games/PrayerRows.h"
#include "games/ThreeWordRows.h"
#include "games/frm_choisegamesgeneralFacts.h"
#include "lessons/Frm_ComputerFacts.h"
#include "lessons/Frm_EletgahatFacts.h"
#include "lessons/Frm_FamlyFacts.h"
#include "lessons/Frm_HegaFacts.h"
#include "lessons/Frm_MonthFacts.h"
#include "lessons/Frm_SeasonsFacts.h"
#include "lessons/Frm_SetFacts.h"
#include "lessons/Frm_TimerFacts.h"
#include "lessons/Frm_dicFacts.h"
#include "lessons/Frm_elslaFacts.h"
#include "lessons/Frm_wordFacts.h"
#include "lessons/SpellingRows.h"
#include "shell/frames/FrameFacts.h"
#include "shell/frames/Frm_MainFacts.h"
#include "shell/sound/frm_sndeffectFacts.h"
#include <QtGlobal>
#include <vector>

// The facts of every row of a quiz family.
template <class Row, size_t N>
void addRowFacts(std::vector<const course::ScreenFacts*>& all, const Row (&rows)[N])
{
    // Takes the array by reference so N is deduced, and stores the address of each row's own facts
    // record rather than a copy, so the pointers are valid as long as the row array is.
    for (const Row& row : rows)
        all.push_back(&row.quiz.facts);
}

// Builds the list afresh on every call: the single screens in the order written, then each quiz
// family's rows in turn.
inline std::vector<const course::ScreenFacts*> allScreenFacts()
{
    using namespace course::facts;
    std::vector<const course::ScreenFacts*> all{
        &FRm_TestAddtion,
        &Frm_AdditionMin,
        &Frm_Addtion,
        &Frm_Arrange,
        &Frm_Shape,
        &Frm_Tabel,
        &Frm_TestAddtionMin,
        &Frm_TestShape,
        &Frm_TestTabel,
        &frm_choisegamesgeneral,
        &Frm_Computer,
        &Frm_Eletgahat,
        &Frm_Famly,
        &Frm_Hega,
        &Frm_Month,
        &Frm_Seasons,
        &Frm_Set,
        &Frm_Timer,
        &Frm_dic,
        &Frm_elsla,
        &Frm_word,
        &frm_startup,
        &Frm_video,
        &frm_about,
        &frm_help,
        &Frm_Main,
        &frm_sndeffect,
    };
    // Row families come after the single screens, so a lookup by name reaches them last.
    addRowFacts(all, course::kThreeWordRows);
    addRowFacts(all, course::kPicturesRows);
    addRowFacts(all, course::kMatchingRows);
    addRowFacts(all, course::kPrayerRows);
    addRowFacts(all, course::kSpellingRows);
    return all;
}

// The facts record of a screen, by name; the build stops on a name no record has.
inline const course::ScreenFacts& factsOf(const char* name)
{
    // Linear search over a newly built list on every call; names compare exactly, case included,
    // and the first record carrying the name wins.
    for (const course::ScreenFacts* f : allScreenFacts())
        if (f->name == QLatin1String(name))
            return *f;
    // qFatal does not return, so no value follows it; an unknown name ends the builder.
    qFatal("no facts record for %s", name);
}
