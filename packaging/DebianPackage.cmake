# `cpack -G DEB` in the build folder makes spinfolio_<version>_<architecture>.deb of everything
# `cmake --install` puts in place, under /usr. The libraries the program and its own libraries
# link come from dpkg-shlibdeps; what they only load at run time is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spinfolio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Spinfolio team")
set(CPACK_PACKAGE_CONTACT "Spinfolio team <spinfolio@spinfolio.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catalog of CDs and DVDs")
# The long description, in lines of at most 80 characters as Debian wants it.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Spinfolio keeps a catalog of optical discs. It reads a disc's whole directory"
  "tree into a content list and files the disc under a name, with an optional"
  "photo, a description, its type and a note of whom it is lent to. Filed discs"
  "can be browsed, searched, grouped into categories, read again, reordered,"
  "edited and exported as HTML pages. The catalog is kept in one compressed .sfa"
  "archive. English and Polish user interfaces.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://spinfolio.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins (the X11 and Wayland windows) are loaded, not linked, and the windows'
# fonts are replaced by Liberation Sans and DejaVu Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, fonts-dejavu-core")
# Without libXcursor, Qt falls back to the plain X pointers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libxcursor1")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only what the program needs: the tests and benchmarks install nothing anyway.
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
