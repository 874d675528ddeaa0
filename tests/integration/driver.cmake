# SPDX-License-Identifier: GPL-3.0-or-later
# The program end to end: driver scripts on the mini content tree, offscreen, on the
# simulated clock, checked by a small Python script (tests/integration/driver/).
set(DRIVER_DIR ${CMAKE_CURRENT_SOURCE_DIR}/integration/driver)
foreach(case menu_help_exit second_copy ini_get broken_tree stale_lock terminate dump_unwritable terminal_tools no_content content_back killed display_lost old_cache)
  add_test(NAME driver_${case}
           COMMAND ${Python3_EXECUTABLE} ${DRIVER_DIR}/check_driver.py ${case}
                   $<TARGET_FILE:arabic-course> ${CMAKE_SOURCE_DIR}/tests/fixtures/mini ${DRIVER_DIR})
  set_tests_properties(driver_${case} PROPERTIES LABELS integration TIMEOUT 120 SKIP_RETURN_CODE 77)
endforeach()
