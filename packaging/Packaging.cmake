# The Debian package: `cpack -G DEB` in a configured and built tree gives
# korvanto_<version>_<arch>.deb.

set(CPACK_PACKAGE_NAME korvanto)
set(CPACK_PACKAGE_VENDOR "The Korvanto developers")
set(CPACK_PACKAGE_CONTACT "The Korvanto developers <developers@korvanto.org>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvanto shows a circular sector standing on a ground line and rolls it to the right \
without slipping, step by step or as an animation, with the paths of its centre and arc ends. \
The interface is in Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's libraries come from shlibdeps; the labels need a Japanese face the libraries don't bring.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-ipafont")

include(CPack)
