# SPDX-License-Identifier: GPL-3.0-or-later
# The alphabet lesson and its spelling test end to end: a driver script walks from the menu
# through a letter, a word and one right and one wrong word, on a small fixture tree.
add_test(NAME lessons_walk
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/lessons/check_lessons.py
                 $<TARGET_FILE:arabic-course> ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/lessons
                 ${CMAKE_CURRENT_SOURCE_DIR}/integration/lessons)
set_tests_properties(lessons_walk PROPERTIES LABELS integration TIMEOUT 120)
