#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts with Qt's own options on its command line, in an environment without any
# display, so that only the options can tell it where to open its window:
#   offscreen PROGRAM [OPTION...]  korvanto -platform offscreen OPTION...: it paints its window
#   xcb PROGRAM                    on an X server of its own named by -display alone, the window
#                                  bears the title -qwindowtitle gives it
set -u
mode=$1
program=$2
shift 2

work=$(mktemp -d)
app=
xvfb=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*" >&2
  [ -s "$work/err" ] && { echo "--- its standard error:" >&2; cat "$work/err" >&2; }
  exit 1
}
start() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8 "$@" 2>"$work/err" &
  app=$!
}
running() { kill -0 "$app" 2>/dev/null; }

case "$mode" in
  offscreen)
    # The program writes a line to this descriptor once its first paint is on the screen.
    KORVANTO_FIRST_PAINT_FD=3 start "$program" -platform offscreen "$@" 3>"$work/painted"
    for _ in $(seq 300); do
      [ -s "$work/painted" ] && break
      running || fail "korvanto -platform offscreen $* ended before it painted its window"
      sleep 0.1
    done
    [ -s "$work/painted" ] || fail "korvanto -platform offscreen $* did not paint within 30 s"
    echo "korvanto -platform offscreen $* painted its window"
    ;;
  xcb)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do
      [ -s "$work/display" ] && break
      sleep 0.05
    done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    display=":$(head -n 1 "$work/display")"
    start "$program" -platform xcb -display "$display" -qwindowtitle "Korvanto options"
    window=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible \
      --name '^Korvanto options$' | head -n 1)
    [ -n "$window" ] || fail "no window titled 'Korvanto options' appeared on $display"
    running || fail "korvanto ended"
    echo "window $window on $display is titled 'Korvanto options'"
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
