# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a language lacks a text or has one unfinished, as Qt's lrelease counts them, or when
# the catalogues do not hold the same messages.
#   cmake -DLRELEASE=... -DTEXT_DIR=<src/text> [-DTS_DIR=<the .ts files' folder>] -DWORK_DIR=...
#         -P CheckCatalogues.cmake
cmake_minimum_required(VERSION 3.25)
include(${TEXT_DIR}/Catalogue.cmake)
if(NOT TS_DIR)
  set(TS_DIR ${TEXT_DIR}/translations)
endif()
file(GLOB ts_files ${TS_DIR}/*.ts)
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(file ${ts_files})
  get_filename_component(name ${file} NAME_WE)
  execute_process(COMMAND ${LRELEASE} -idbased ${file} -qm ${WORK_DIR}/${name}.qm
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT out MATCHES "Generated [0-9]+ translation\\(s\\) \\([0-9]+ finished and 0 unfinished\\)"
     OR out MATCHES "Ignored|Dropped" OR err MATCHES "Ignored|Dropped")
    message(FATAL_ERROR "lrelease on ${file}:\n${out}${err}")
  endif()
endforeach()
korvanto_read_catalogues(ja ${ts_files})
