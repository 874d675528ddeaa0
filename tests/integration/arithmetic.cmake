# SPDX-License-Identifier: GPL-3.0-or-later
# The clock and arithmetic screens end to end on the sample course: a driver script walks
# the clock lesson and test, addition, subtraction and its test, the table and its test.
if(TARGET sample-content AND TARGET arabic-course)
  add_test(NAME arithmetic_walk
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/arithmetic/check_walk.py
                   $<TARGET_FILE:arabic-course> ${CMAKE_BINARY_DIR}/bin ${CMAKE_CURRENT_SOURCE_DIR}/integration/arithmetic)
  set_tests_properties(arithmetic_walk PROPERTIES LABELS integration TIMEOUT 300)
endif()
