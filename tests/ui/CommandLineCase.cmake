# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the program as a whole process with ARGS (a ;-list) in an environment without any display
# under the C locale,
# plus ENV (a ;-list of NAME=VALUE), and checks its exit status, its output and that it says any
# error in exactly one line.
#   cmake -DPROGRAM=... -DARGS=... -DENV=... -DSTATUS=... -DOUT=regex -DERR=regex
#         [-DSTDOUT=file] -P CommandLineCase.cmake
# STDOUT sends the standard output to a file (/dev/full) instead, and OUT is not checked.

foreach(name DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LANGUAGE LC_ALL LC_MESSAGES)
  unset(ENV{${name}})
endforeach()
# The language follows the locale: the C locale's unless a case names another.
set(ENV{LANG} C.UTF-8)
foreach(assignment IN LISTS ENV)
  string(REGEX MATCH "^([^=]+)=(.*)$" _ "${assignment}")
  set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
endforeach()

if(STDOUT)
  execute_process(COMMAND ${PROGRAM} ${ARGS}
    OUTPUT_FILE ${STDOUT} ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 30)
  set(out "")
else()
  execute_process(COMMAND ${PROGRAM} ${ARGS}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status TIMEOUT 30)
endif()

set(problems "")
if(NOT status STREQUAL STATUS)
  string(APPEND problems "\n  exit status ${status}, expected ${STATUS}")
endif()
if(NOT out MATCHES "${OUT}")
  string(APPEND problems "\n  standard output does not match '${OUT}'")
endif()
if(NOT err MATCHES "${ERR}")
  string(APPEND problems "\n  standard error does not match '${ERR}'")
endif()
if(problems)
  message(FATAL_ERROR "korvanto ${ARGS} (${ENV}):${problems}\n"
    "--- standard output:\n${out}--- standard error:\n${err}")
endif()
