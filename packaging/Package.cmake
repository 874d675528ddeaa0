# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built with CPack from the install rules (scripts/check-package.sh).
# `cpack -G DEB` (or the `package` target) in the build folder gives arabic-course_*.deb.
# scripts/check-installed.sh installs it on a clean Debian 12 and plays the course there.
set(CPACK_PACKAGE_NAME arabic-course)
set(CPACK_PACKAGE_VENDOR "Arabic Course Developers")
set(CPACK_PACKAGE_CONTACT "Arabic Course Developers <arabic-course-devel@lists.arabiccourse.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Narrated Arabic lessons and games for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop course that teaches Arabic to young children. Every lesson screen
shows pictures and Arabic text and speaks the word the child presses; most
lessons let the child record their own voice and hear it back.

The course covers the alphabet, everyday words, months, directions, family,
seasons, shapes, a picture dictionary, telling the time, addition,
subtraction and the multiplication table, with songs and small quiz games.
A sample course made by the project is included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The version and revision come from the top entry of the package's changelog, which
# must name this release of the course.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog _deb_heading REGEX "^arabic-course \\(" LIMIT_COUNT 1)
if(NOT _deb_heading MATCHES "^arabic-course \\(([^-]+)-([^)]+)\\)")
  message(FATAL_ERROR "packaging/debian/changelog: no entry heading for arabic-course")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/debian/changelog names ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}: "
                      "add an entry for this release")
endif()
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Binaries ship without their symbols (the unstripped ones stay in the build folder, which
# is where a crash is looked into): they are most of the program's size.
set(CPACK_STRIP_FILES ON)
# What dpkg-shlibdeps cannot see: libraries and plugins loaded at run time, the film's
# codecs and the fonts. The sample film is Microsoft Video 1 (only gstreamer1.0-libav
# decodes it) with IMA ADPCM sound (only gstreamer1.0-plugins-bad's adpcmdec takes it).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsndfile1, qt6-qpa-plugins, qt6-image-formats-plugins, libqt6svg6, libqt6multimedia6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-libav, fonts-hosny-amiri, fonts-noto-core")
# Qt's Wayland support only for a Wayland session without XWayland: with an X display the
# course runs there (the songs' window embeds only on X).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, qt6-wayland")
include(CPack)
