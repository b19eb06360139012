# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from the build tree into OUT and checks its name, its control fields
# and its contents.
#   cmake -DBUILD_DIR=... -DOUT=... -DAPP_ID=... -DVERSION=... -P CheckDebPackage.cmake

# Collected as one text: the messages quote values that hold semicolons.
set(errors "")
macro(fail message)
  string(APPEND errors "\n  ${message}")
endmacro()

foreach(tool dpkg dpkg-deb dpkg-shlibdeps file)
  unset(tool_path)
  find_program(tool_path ${tool} NO_CACHE)
  if(NOT tool_path)
    message(FATAL_ERROR "${tool} is needed to build the package (./setup.sh installs it)")
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT})
execute_process(
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed (${rc}):\n${output}")
endif()

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb ${OUT}/korvanto_${VERSION}_${arch}.deb)
if(NOT EXISTS ${deb})
  file(GLOB made ${OUT}/*.deb)
  message(FATAL_ERROR "cpack did not make ${deb}; it made: ${made}")
endif()

macro(field name)
  execute_process(COMMAND dpkg-deb --field ${deb} ${name} OUTPUT_VARIABLE ${name}
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endmacro()
field(Package)
field(Version)
field(Architecture)
field(Depends)
field(Maintainer)
field(Description)
if(NOT Package STREQUAL "korvanto" OR NOT Version STREQUAL VERSION OR NOT Architecture STREQUAL arch)
  fail("the package is '${Package}' '${Version}' '${Architecture}'")
endif()
# shlibdeps must have found Qt; the fonts are for the Japanese labels.
foreach(needed "libqt6widgets6" "libqt6gui6" "libqt6core6" "libc6" "fonts-noto-cjk | fonts-ipafont")
  string(FIND "${Depends}" "${needed}" at)
  if(at EQUAL -1)
    fail("Depends lacks '${needed}': ${Depends}")
  endif()
endforeach()
if(NOT Maintainer OR NOT Description)
  fail("the package has no Maintainer or no Description")
endif()

execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
foreach(path
    ./usr/bin/korvanto
    ./usr/share/applications/${APP_ID}.desktop
    ./usr/share/metainfo/${APP_ID}.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    ./usr/share/icons/hicolor/48x48/apps/${APP_ID}.png
    ./usr/share/icons/hicolor/256x256/apps/${APP_ID}.png
    ./usr/share/doc/korvanto/copyright
    ./usr/share/doc/korvanto/changelog.gz
    ./usr/share/man/man1/korvanto.1.gz
    ./usr/share/man/ja/man1/korvanto.1.gz)
  string(FIND "${contents}" " ${path}\n" at)
  if(at EQUAL -1)
    fail("the package does not hold ${path}")
  endif()
endforeach()
if(contents MATCHES " \\./usr/(include|lib)/")
  fail("the package holds headers or libraries from the build:\n${contents}")
endif()

# The program must be the one owned by root and runnable, stripped of its debug information.
string(REGEX MATCH "([-rwx]+) root/root[^\n]* \\./usr/bin/korvanto\n" _ "${contents}")
if(NOT CMAKE_MATCH_1 STREQUAL "-rwxr-xr-x")
  fail("usr/bin/korvanto is not -rwxr-xr-x root/root in the package")
endif()
set(unpacked ${OUT}/unpacked)
execute_process(COMMAND dpkg-deb --extract ${deb} ${unpacked})
execute_process(COMMAND file -b ${unpacked}/usr/bin/korvanto OUTPUT_VARIABLE kind)
if(NOT kind MATCHES "ELF" OR kind MATCHES "not stripped")
  fail("usr/bin/korvanto in the package is not a stripped program: ${kind}")
endif()

if(errors)
  message(FATAL_ERROR "${deb} is not right:${errors}")
endif()
message(STATUS "${deb} is complete; Depends: ${Depends}")
