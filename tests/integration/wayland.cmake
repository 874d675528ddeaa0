# SPDX-License-Identifier: GPL-3.0-or-later
# The course on Wayland desktops, under a headless weston: on XWayland when it is there,
# on Wayland itself or with one clear line when it is not, and the same line without any
# display. Skipped where weston is not installed.
foreach(mode xwayland wayland none)
  add_test(NAME window_system_${mode}
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/integration/wayland/check_wayland.sh ${mode}
                   $<TARGET_FILE:arabic-course> ${CMAKE_SOURCE_DIR}/tests/fixtures/mini)
  set_tests_properties(window_system_${mode} PROPERTIES LABELS integration TIMEOUT 180 SKIP_RETURN_CODE 77)
endforeach()
