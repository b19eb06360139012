# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a file of a core layer includes a header of a layer above it, or when a layer that
# must build without Qt includes a Qt header. Run with -DSOURCE_DIR=<the src folder>.
cmake_minimum_required(VERSION 3.25)
set(below_text "text")
set(below_geometry "geometry")
set(below_scene "geometry;scene")
set(below_pixels "geometry;scene;pixels")
set(below_recording "text;geometry;scene;recording")
set(below_qtsurface "geometry;scene;pixels;qtsurface")
set(below_playback "geometry;scene;playback")
set(below_lesson "geometry;scene;playback;lesson")
set(below_worksheet "text;geometry;scene;recording;playback;lesson;worksheet")
set(layers text geometry scene pixels recording qtsurface playback lesson worksheet)
set(without_qt "text;geometry;scene;pixels;recording;playback;lesson;worksheet")

set(faults "")
foreach(layer ${layers})
  file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include ")
    foreach(line ${includes})
      if(line MATCHES "^#include \"([^/\"]+)/")
        if(NOT CMAKE_MATCH_1 IN_LIST below_${layer})
          string(APPEND faults "\n  ${file}: ${line} (above ${layer})")
        endif()
      elseif(line MATCHES "^#include <Q" AND layer IN_LIST without_qt)
        string(APPEND faults "\n  ${file}: ${line} (${layer} builds without Qt)")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "includes across the layers:${faults}")
endif()
