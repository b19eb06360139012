#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Another X client destroys the program's window, as `xdotool windowclose` does, in the middle of
# a roll or after one. The program must end as after a close: soon, and with status 0.
#
# usage: window-destroyed.sh PROGRAM during|after
set -u
program=$1
when=$2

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
    echo "window-destroyed $when: $*" >&2
    exit 1
}

# A server of our own on a free display; it writes the display's number to descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"

QT_QPA_PLATFORM=xcb "$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korvanto$' | head -n 1)
[ -n "$window" ] || fail "the window never appeared"

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
click 164 56  # 扇形の決定
if [ "$when" = during ]; then
    click 756 56  # 最後まで転がす: 360 frames, some six seconds at the starting speed
    sleep 1
else
    click 644 56  # １回転がす: 91 frames, well under three seconds
    sleep 3
fi
kill -0 "$app" 2>/dev/null || fail "the program ended before its window was destroyed"
xdotool windowclose "$window"

for _ in $(seq 60); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$app" 2>/dev/null && fail "still running 3 seconds after its window was destroyed"
wait "$app"
status=$?
app=
[ "$status" -eq 0 ] || fail "ended with status $status"
