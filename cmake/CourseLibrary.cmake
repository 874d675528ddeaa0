# SPDX-License-Identifier: GPL-3.0-or-later
# The course is built in layers, each a static library that lists its own files and links
# only the layers below it: platform <- content <- design <- stage (screens, stage, sound)
# <- frames, driver, games <- lessons, arithmetic <- the program's screen tables <- the program. An include the wrong way
# leaves a symbol that the layers below cannot provide, and the link fails.
set(COURSE_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../src)
include(GNUInstallDirs)
# The media library's folder, and the way there from the program's: the same in the build
# tree as installed.
set(COURSE_MEDIA_DIR ${CMAKE_INSTALL_LIBDIR}/arabic-course)
file(RELATIVE_PATH COURSE_MEDIA_FROM_PROGRAM /${CMAKE_INSTALL_BINDIR} /${COURSE_MEDIA_DIR})
option(COURSE_PRECOMPILED_HEADERS "Share one precompiled Qt header between the layers" ON)

# course_library(<name> [LINKS <layers and packages below it>...])
function(course_library name)
  cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${COURSE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  if(NOT COURSE_PRECOMPILED_HEADERS)
    return()
  endif()
  # Qt's headers dominate compile time on small machines (CI has two cores).
  if(name STREQUAL "courseplatform")
    target_precompile_headers(${name} PRIVATE
      <QString> <QStringList> <QHash> <QImage> <QPainter> <QWidget> <QColor> <QRect>
      <functional> <map> <memory> <optional> <vector>)
  else()
    target_precompile_headers(${name} REUSE_FROM courseplatform)
  endif()
endfunction()

# The layers a whole program is made of: the program itself, and the tests and benchmarks
# that run its screens. Called after the target's other links, so that each layer comes
# once, after everything that needs it.
function(course_link_parts target)
  target_link_libraries(${target} PRIVATE courseprogram coursedriver)
endfunction()
