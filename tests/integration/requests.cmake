# SPDX-License-Identifier: GPL-3.0-or-later
# Every built screen, walked on the sample course, asks only for content that it declares,
# so the content checker stays true as screens are added.
if(TARGET sample-content)
  add_executable(requests_tests integration/requests/test_requests_declared.cpp support/test_main.cpp)
  target_link_libraries(requests_tests PRIVATE coursetestsupport)
  course_link_parts(requests_tests)
  target_compile_definitions(requests_tests PRIVATE COURSE_SAMPLE_CONTENT="${CMAKE_BINARY_DIR}/bin/Arabic")
  add_dependencies(requests_tests sample-content)
  gtest_discover_tests(requests_tests
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS integration)
endif()
