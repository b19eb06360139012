# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A quick local Debian package: `cpack -G DEB` in a configured and built tree gives
# korvanto_<version>_<arch>.deb with the same installed files as the source package in debian/.
# The maintainer and the description are read from debian/control, so the two agree.

set(debian_dir ${PROJECT_SOURCE_DIR}/debian)
file(READ ${debian_dir}/control control)
string(REGEX MATCH "\nMaintainer: ([^\n]*)" _ "${control}")
set(maintainer "${CMAKE_MATCH_1}")
# The description: its synopsis, then its continuation lines without their leading space.
string(REGEX MATCH "\nDescription: ([^\n]*)((\n [^\n]*)*)" _ "${control}")
set(synopsis "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n " "\n" description "${CMAKE_MATCH_2}")
string(STRIP "${description}" description)

set(CPACK_PACKAGE_NAME korvanto)
set(CPACK_PACKAGE_VENDOR "The Korvanto developers")
set(CPACK_PACKAGE_CONTACT "${maintainer}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${synopsis}")
set(CPACK_PACKAGE_DESCRIPTION "${description}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's libraries come from shlibdeps; the labels need a Japanese face the libraries don't bring.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-ipafont")
# Qt's own dialogs (saving, printing) in Japanese like the window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

# The copyright file and the changelog, as Debian places them. The source package's own tools
# install them there; only this package takes them from the install, as a component of its own.
find_program(GZIP gzip REQUIRED)
set(packed_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
add_custom_command(
  OUTPUT ${packed_dir}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${packed_dir}
  # Without a name or time stamp, so that the same sources give the same package.
  COMMAND ${GZIP} -n -9 -c ${debian_dir}/changelog > ${packed_dir}/changelog.gz
  DEPENDS ${debian_dir}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(korvanto_changelog ALL DEPENDS ${packed_dir}/changelog.gz)
install(FILES ${debian_dir}/copyright ${packed_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvanto
        COMPONENT debian_docs EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian_docs;/")

# Reproducible: the files' times in the package are the time of the newest changelog entry, as
# dpkg-buildpackage makes them, unless SOURCE_DATE_EPOCH is set when cpack runs.
file(STRINGS ${debian_dir}/changelog trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${trailer}")
execute_process(COMMAND date -u -d "${changelog_date}" +%s
                OUTPUT_VARIABLE changelog_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(epoch_file ${CMAKE_CURRENT_BINARY_DIR}/packaging/SourceDateEpoch.cmake)
file(WRITE ${epoch_file}
     "if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})\n  set(ENV{SOURCE_DATE_EPOCH} ${changelog_epoch})\nendif()\n")
set(CPACK_PROJECT_CONFIG_FILE ${epoch_file})

include(CPack)
