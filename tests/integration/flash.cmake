# SPDX-License-Identifier: GPL-3.0-or-later
# The songs player: the SWF writer and reader on their own, then the real player with
# QtWebEngine and Ruffle on a virtual screen.
if(TARGET swfwriter)
  set(FLASH_TEST_DIR ${CMAKE_CURRENT_LIST_DIR}/flash)
  set(swf_sources ${FLASH_TEST_DIR}/test_swf_writer.cpp)
  if(TARGET courseflash)
    list(APPEND swf_sources ${FLASH_TEST_DIR}/test_swf_movie.cpp ${FLASH_TEST_DIR}/test_movie_files.cpp)
  endif()
  find_package(ZLIB REQUIRED)
  add_executable(flash_swf_tests ${swf_sources})
  target_link_libraries(flash_swf_tests PRIVATE swfwriter ZLIB::ZLIB GTest::gtest GTest::gtest_main)
  if(TARGET courseflash)
    target_link_libraries(flash_swf_tests PRIVATE courseflash)
  endif()
  gtest_discover_tests(flash_swf_tests DISCOVERY_MODE PRE_TEST PROPERTIES LABELS flash TIMEOUT 60)
endif()

if(TARGET swfwriter AND TARGET courseflash)
  add_executable(flash_player_tests
    ${FLASH_TEST_DIR}/test_flash_player.cpp
    ${FLASH_TEST_DIR}/FlashHarness.cpp ${FLASH_TEST_DIR}/FlashHarness.h)
  target_link_libraries(flash_player_tests PRIVATE courseflash swfwriter GTest::gtest)
  # The web engine needs a real (virtual) X screen to draw into; xvfb-run gives each run
  # its own. Tests are skipped, not failed, when Ruffle could not be installed.
  find_program(XVFB_RUN xvfb-run)
  if(XVFB_RUN)
    set(flash_launcher ${XVFB_RUN} -a -s "-screen 0 1024x768x24")
  endif()
  # Its own sound server too, so that the song's sound can be heard on a silent card.
  add_test(NAME flash_player COMMAND ${FLASH_TEST_DIR}/with_private_pulse.sh
           ${flash_launcher} $<TARGET_FILE:flash_player_tests>)
  # Without any sound server the songs must still play and nothing may hang.
  add_test(NAME flash_player_no_audio COMMAND ${flash_launcher} $<TARGET_FILE:flash_player_tests>
           --gtest_filter=*SongAnimates*)
  set_tests_properties(flash_player flash_player_no_audio PROPERTIES
    LABELS "flash;integration" TIMEOUT 400 RUN_SERIAL TRUE
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
  # Under the sanitizers: the web engine's own sized deletes and leaks are not ours.
  set(flash_asan "ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=0")
  set_tests_properties(flash_player PROPERTIES ENVIRONMENT "${flash_asan}")
  set_tests_properties(flash_player_no_audio PROPERTIES
    ENVIRONMENT "${flash_asan};PULSE_SERVER=unix:/nonexistent/pulse;ALSA_CONFIG_PATH=/nonexistent")
endif()

# The songs as the course plays them: the player program inside the course's window, and
# nothing of it left once the player goes. The course itself never loads the web engine.
if(TARGET swfwriter AND TARGET arabic-course-songs)
  add_executable(songs_program_tests
    ${FLASH_TEST_DIR}/test_songs_program.cpp
    ${FLASH_TEST_DIR}/FlashHarness.cpp ${FLASH_TEST_DIR}/FlashHarness.h)
  target_link_libraries(songs_program_tests PRIVATE coursestage coursefakes courseflash swfwriter GTest::gtest)
  add_dependencies(songs_program_tests arabic-course-songs)
  add_test(NAME songs_program COMMAND ${FLASH_TEST_DIR}/with_private_pulse.sh
           ${flash_launcher} $<TARGET_FILE:songs_program_tests>)
  set_tests_properties(songs_program PROPERTIES
    LABELS "flash;integration" TIMEOUT 200 RUN_SERIAL TRUE
    SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
    ENVIRONMENT "ASAN_OPTIONS=new_delete_type_mismatch=0:detect_leaks=0")
  # The program's window goes inside the test's, and only a real (virtual) X screen shows
  # it: not the offscreen platform the rest of the suite runs on.
  if(XVFB_RUN)
    set_property(TEST songs_program APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=xcb")
  endif()
  add_test(NAME course_without_web_engine
           COMMAND sh -c "! ldd \"$1\" | grep -i webengine" sh $<TARGET_FILE:arabic-course>)
  set_tests_properties(course_without_web_engine PROPERTIES LABELS integration)
  # ... and the songs program links nothing of the course: it finds its libraries
  # wherever it is installed.
  add_test(NAME songs_program_alone
           COMMAND sh -c "! ldd \"$1\" | grep -e libcourse -e 'not found'" sh
                   $<TARGET_FILE:arabic-course-songs>)
  set_tests_properties(songs_program_alone PROPERTIES LABELS integration)
endif()
