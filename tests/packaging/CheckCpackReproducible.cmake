# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds CPack's package twice from the same build tree, a second apart, and checks that the two
# are byte for byte the same.
#   cmake -DBUILD_DIR=... -DOUT=... -P CheckCpackReproducible.cmake

file(REMOVE_RECURSE ${OUT})
set(hashes "")
foreach(run first second)
  if(run STREQUAL "second")
    # Times in the package that came from the clock would now differ.
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
  endif()
  execute_process(
    COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}/${run}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cpack failed (${rc}):\n${output}")
  endif()
  file(GLOB deb ${OUT}/${run}/korvanto_*.deb)
  file(SHA256 ${deb} hash)
  message(STATUS "${hash}  ${deb}")
  list(APPEND hashes ${hash})
endforeach()
list(REMOVE_DUPLICATES hashes)
list(LENGTH hashes different)
if(NOT different EQUAL 1)
  message(FATAL_ERROR "two cpack runs of the same tree gave different packages")
endif()
