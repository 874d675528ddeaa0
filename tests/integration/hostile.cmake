# SPDX-License-Identifier: GPL-3.0-or-later
# Every screen on a content tree made hostile (memory bombs, links out of the tree,
# absurd coordinates and sound headers; or pictures too large to hold all at once): bounded
# memory, nothing opened outside the tree.
if(TARGET sample-content AND TARGET arabic-course)
  add_test(NAME hostile_tree
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/hostile/check_hostile.py
                   $<TARGET_FILE:arabic-course> ${CMAKE_BINARY_DIR}/bin ${CMAKE_SOURCE_DIR})
  set_tests_properties(hostile_tree PROPERTIES LABELS integration TIMEOUT 900)
  # Every picture an 8-megapixel PNG: each within its own limit, all together far beyond
  # what the program may hold.
  add_test(NAME hostile_pictures
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/hostile/check_hostile.py
                   $<TARGET_FILE:arabic-course> ${CMAKE_BINARY_DIR}/bin ${CMAKE_SOURCE_DIR} pictures)
  set_tests_properties(hostile_pictures PROPERTIES LABELS integration TIMEOUT 900)
  if(COURSE_SANITIZE)
    # AddressSanitizer's shadow memory and its 256 MB quarantine of freed blocks count as
    # resident: the ceiling speaks of the program as families run it, so here it is raised
    # by what the sanitizer adds.
    set_tests_properties(hostile_pictures PROPERTIES ENVIRONMENT "HOSTILE_MAX_RSS_MB=800")
  endif()
endif()
