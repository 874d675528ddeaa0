# SPDX-License-Identifier: GPL-3.0-or-later
# The sample course's layout: the texts every screen shows on the sample content tree fit
# their widgets, and the builder's skins keep their panels clear (see layout/).
if(TARGET sample-content)
  add_executable(sample_layout_tests
    support/test_main.cpp
    integration/layout/test_sample_layout.cpp
  )
  target_link_libraries(sample_layout_tests PRIVATE coursetestsupport contentbuilder)
  course_link_parts(sample_layout_tests)
  target_compile_definitions(sample_layout_tests PRIVATE
    COURSE_SAMPLE_CONTENT="${CMAKE_BINARY_DIR}/bin/Arabic"
    COURSE_BUILDER_DATA="${PROJECT_SOURCE_DIR}/tools/content-builder/data")
  add_dependencies(sample_layout_tests sample-content)
  # The rules on records made bad on purpose; then the sample course itself.
  add_test(NAME sample_layout_rules COMMAND sample_layout_tests --gtest_filter=LayoutRules.*)
  add_test(NAME sample_layout COMMAND sample_layout_tests --gtest_filter=Sample*)
  set_tests_properties(sample_layout_rules sample_layout PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS integration TIMEOUT 300)
endif()
