# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package: `cpack -G DEB` in a configured and built tree gives
# korvanto_<version>_<arch>.deb.

set(CPACK_PACKAGE_NAME korvanto)
set(CPACK_PACKAGE_VENDOR "The Korvanto developers")
set(CPACK_PACKAGE_CONTACT "The Korvanto developers <developers@korvanto.org>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Lines within 80 columns: the package tools show them as they are.
set(CPACK_PACKAGE_DESCRIPTION
    "Korvanto shows a circular sector standing on a ground line and rolls it to
the right without slipping, step by step or as an animation, with the paths
of its centre and arc ends. The picture can be copied, saved and printed for
worksheets. The interface is in Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's libraries come from shlibdeps; the labels need a Japanese face the libraries don't bring.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-ipafont")
# Qt's own dialogs (saving, printing) in the window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

# The licence, the changelog and the manual page, as Debian places them. Compressed without a
# time stamp, so that the same sources give the same package.
find_program(GZIP gzip REQUIRED)
set(debian_dir ${CMAKE_CURRENT_LIST_DIR}/debian)
set(packed_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
foreach(doc changelog korvanto.1 korvanto.ja.1)
  add_custom_command(
    OUTPUT ${packed_dir}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packed_dir}
    COMMAND ${GZIP} -n -9 -c ${debian_dir}/${doc} > ${packed_dir}/${doc}.gz
    DEPENDS ${debian_dir}/${doc}
    COMMENT "Compressing ${doc}")
endforeach()
add_custom_target(korvanto_docs ALL DEPENDS ${packed_dir}/changelog.gz ${packed_dir}/korvanto.1.gz
  ${packed_dir}/korvanto.ja.1.gz)
install(FILES ${debian_dir}/copyright ${packed_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvanto)
install(FILES ${packed_dir}/korvanto.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packed_dir}/korvanto.ja.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ja/man1
        RENAME korvanto.1.gz)

include(CPack)
