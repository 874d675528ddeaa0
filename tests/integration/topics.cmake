# SPDX-License-Identifier: GPL-3.0-or-later
# The topic lessons on the sample course: a driver script walks from the menu through every
# lesson (an item, a page, a recording, back) and "ButTest" of the lessons that have a test.
if(TARGET sample-content AND TARGET arabic-course)
  add_test(NAME topics_walk
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/topics/check_topics.py
                   $<TARGET_FILE:arabic-course> ${CMAKE_BINARY_DIR}/bin
                   ${CMAKE_CURRENT_SOURCE_DIR}/integration/topics)
  set_tests_properties(topics_walk PROPERTIES LABELS integration TIMEOUT 180)
endif()
