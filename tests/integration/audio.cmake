# SPDX-License-Identifier: GPL-3.0-or-later
# The real sound device, recorder and film player against a private PulseAudio with a
# null sink and a recordable source, then with no sound server at all. The parts under
# them (decoding, conversion, WAV writing) run in both.
find_package(Qt6 REQUIRED COMPONENTS Test)

add_executable(audio_integration_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/integration/audio/AudioTestSupport.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/integration/audio/AudioTestSupport.h
  ${CMAKE_CURRENT_SOURCE_DIR}/integration/audio/main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/integration/audio/test_audio_parts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/integration/audio/test_media_player.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/integration/audio/test_recorder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/integration/audio/test_sound_device.cpp
)
# The devices come from the media library itself, as in the program: linking its objects
# as well would put two of each in the process once the library is loaded.
target_link_libraries(audio_integration_tests PRIVATE coursemedia coursefakes Qt6::Multimedia Qt6::Test GTest::gtest PkgConfig::SNDFILE)
course_link_parts(audio_integration_tests)
# It loads the media library as the program does: the library uses the test's platform parts.
set_target_properties(audio_integration_tests PROPERTIES ENABLE_EXPORTS ON)
add_dependencies(audio_integration_tests coursemedia)

set(AUDIO_TEST_SCRIPT ${CMAKE_CURRENT_SOURCE_DIR}/integration/audio/run_audio_tests.sh)
add_test(NAME audio_with_server
         COMMAND bash ${AUDIO_TEST_SCRIPT} server $<TARGET_FILE:audio_integration_tests>
                 --gtest_filter=-WithoutServer*)
add_test(NAME audio_without_server
         COMMAND bash ${AUDIO_TEST_SCRIPT} none $<TARGET_FILE:audio_integration_tests>
                 --gtest_filter=-WithServer*)
set_tests_properties(audio_with_server audio_without_server PROPERTIES
  LABELS integration TIMEOUT 180 SKIP_RETURN_CODE 77)
