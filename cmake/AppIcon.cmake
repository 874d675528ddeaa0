# SPDX-License-Identifier: GPL-3.0-or-later
# The application icon drawn at one size from its SVG, at build time (icon-render).
set(APP_ID org.arabiccourse.ArabicCourse)
set(APP_ICON_SVG ${CMAKE_SOURCE_DIR}/packaging/${APP_ID}.svg)

function(render_app_icon size png)
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:icon-render> ${APP_ICON_SVG} ${size} ${png}
    DEPENDS icon-render ${APP_ICON_SVG}
    VERBATIM)
endfunction()
