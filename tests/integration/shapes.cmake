# SPDX-License-Identifier: GPL-3.0-or-later
# The shapes and arrange lessons with their tests, walked on the sample course: from the menu
# through pointing at and pressing a shape, a right and a wrong answer in each test, the
# number keys and the step buttons, and back.
if(TARGET sample-content AND TARGET arabic-course)
  add_test(NAME shapes_arrange_walk
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/shapes/check_walk.py
                   $<TARGET_FILE:arabic-course> ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(shapes_arrange_walk PROPERTIES LABELS integration TIMEOUT 180)
endif()
