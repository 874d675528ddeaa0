// SPDX-License-Identifier: GPL-3.0-or-later
// The games folder's screen table: the chooser, then every row of every quiz family (a
// row's facts record states all the content it asks for).
#include "games/GameScreens.h"

#include "games/MatchingQuiz.h"
#include "games/PicturesQuiz.h"
#include "games/PrayerQuiz.h"
#include "games/ThreeWordQuiz.h"
#include "games/frm_choisegamesgeneral.h"

namespace course {

ScreenTable gameScreens()
{
    ScreenTable table{screenEntry<frm_choisegamesgeneral>(facts::frm_choisegamesgeneral)};
    addRowScreens<ThreeWordQuiz>(table, kThreeWordRows);
    addRowScreens<PicturesQuiz>(table, kPicturesRows);
    addRowScreens<MatchingQuiz>(table, kMatchingRows);
    addRowScreens<PrayerQuiz>(table, kPrayerRows);
    return table;
}

} // namespace course
