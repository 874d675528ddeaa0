# SPDX-License-Identifier: GPL-3.0-or-later
# The sample course, as the content builder writes it, is complete for every screen: the
# program's own checker finds nothing missing and nothing undecodable.
if(TARGET sample-content AND TARGET arabic-course)
  add_test(NAME sample_content_complete
           COMMAND arabic-course --check-content ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(sample_content_complete PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    FAIL_REGULAR_EXPRESSION "MISSING|UNDECODABLE"
    LABELS integration)
  # Every skin picture is drawn with the detail a full screen shows.
  add_test(NAME sample_skins_detailed
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/check_sample_detail.py ${CMAKE_BINARY_DIR}/bin/Arabic)
  set_tests_properties(sample_skins_detailed PROPERTIES LABELS integration)
  # The intro film seen on the stage: a picture taken mid-film is not uniform.
  add_test(NAME sample_film_on_stage
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/driver/check_driver.py film
                   $<TARGET_FILE:arabic-course> ${CMAKE_BINARY_DIR}/bin ${CMAKE_CURRENT_SOURCE_DIR}/integration/driver)
  set_tests_properties(sample_film_on_stage PROPERTIES LABELS integration TIMEOUT 120)
  # A song seen in the driver's shots: the songs program's window inside the course's, under X.
  find_program(XVFB_RUN xvfb-run)
  if(TARGET arabic-course-songs AND XVFB_RUN)
    add_test(NAME sample_song_in_shot
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24"
                     ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/integration/driver/check_driver.py song
                     $<TARGET_FILE:arabic-course> ${CMAKE_BINARY_DIR}/bin ${CMAKE_CURRENT_SOURCE_DIR}/integration/driver)
    set_tests_properties(sample_song_in_shot PROPERTIES
      LABELS "flash;integration" TIMEOUT 120 RUN_SERIAL TRUE SKIP_RETURN_CODE 77)
  endif()
endif()
