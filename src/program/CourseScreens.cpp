// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/CourseScreens.h"

#include "arithmetic/ArithmeticScreens.h"
#include "games/GameScreens.h"
#include "lessons/LessonScreens.h"
#include "shell/frames/ShellScreens.h"
#include "shell/screens/Navigator.h"

namespace course {

ScreenTable courseScreens()
{
    ScreenTable all;
    // Tables are joined in this order: shell, lessons, arithmetic, games. Each loop variable is a
    // copy, so its entries are moved rather than copied into the result.
    for (ScreenTable folder : {shellScreens(), lessonScreens(), arithmeticScreens(), gameScreens()})
        all.insert(all.end(), std::make_move_iterator(folder.begin()), std::make_move_iterator(folder.end()));
    return all;
}

void UseCourse()
{
    Navigator::useScreens(courseScreens());
}

} // namespace course
