# The Debian package, built with CPack from the install rules (scripts/check-package.sh).
# `cpack -G DEB` (or the `package` target) in the build folder gives arabic-course_*.deb.
set(CPACK_PACKAGE_NAME arabic-course)
set(CPACK_PACKAGE_VENDOR "Arabic course developers")
set(CPACK_PACKAGE_CONTACT "Arabic course developers <arabic-course@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Narrated Arabic lessons and games for young children")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop course that teaches Arabic to young children with narrated lessons, songs and small quiz games. The sample course is included.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What dpkg-shlibdeps cannot see: libraries and plugins loaded at run time, the film's
# codecs and the fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsndfile1, qt6-qpa-plugins, qt6-image-formats-plugins, libqt6svg6, libqt6multimedia6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-libav, fonts-hosny-amiri, fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
include(CPack)
