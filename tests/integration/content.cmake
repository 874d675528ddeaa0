# The sample course, as the content builder writes it, is complete for every screen: the
# program's own checker finds nothing missing and nothing undecodable.
if(TARGET sample-content AND TARGET arabic-course)
  add_test(NAME sample_content_complete
           COMMAND arabic-course --check-content ${CMAKE_BINARY_DIR}/bin)
  set_tests_properties(sample_content_complete PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    FAIL_REGULAR_EXPRESSION "MISSING|UNDECODABLE"
    LABELS integration)
endif()
