#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures from the real program, so that they show what it shows today:
# the window on an X server of its own, driven by xdotool, and the page in headless Chromium.
#
# usage: docs/make-screenshots.sh [BUILD_DIR]   (default build/default; the page from build/web)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/default}
docs=$root/docs
program=$build/src/korvanto
[ -x "$program" ] || { echo "build the program first: $program" >&2; exit 1; }

work=$(mktemp -d)
app=
xvfb=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
export DISPLAY=":$(head -n 1 "$work/display")"

# A settings folder of its own: the zoom starts at 100 %, and nothing of the user's changes.
HOME=$work XDG_CONFIG_HOME=$work/config LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korvanto$' | head -n 1)
sleep 1
at() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; sleep 0.3; }
shot() { import -window "$window" "$1"; }

# The 60° sector, decided, with every trail, rolled to the end.
at 30 136         # 中心角60°
at 160 56         # 扇形の決定
for x in 580 372 476 268; do at "$x" 88; done   # 点O, 点A, 点B の軌跡, 点線表示
at 750 56         # 最後まで転がす
sleep 8
shot "$docs/screenshot.png"

# The picture's menu, over the window (the menu is a window of its own).
at 440 140 3
sleep 0.5
geometry=$(xdotool getwindowgeometry --shell "$window")
eval "$geometry"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$docs/context-menu.png"
xdotool key Escape
sleep 0.3

# A worksheet of the same lesson, the figure alone, as the command line writes it (the window's
# save dialog writes the very same file).
"$program" --worksheet "$work/worksheet.png" --shape 60 --step 360 --trails O,A,B,dotted \
    --paper figure --language ja
convert "$work/worksheet.png" -resize 50% "$docs/worksheet.png"

# The explanation beside the picture, at step 180 (O about A), with O's arc drawn over it.
xdotool key --window "$window" F2
sleep 0.5
xdotool key ctrl+g
sleep 0.5
xdotool type --delay 20 "180"
xdotool key Return
sleep 0.5
shot "$docs/explanation.png"

# The page, and the page zoomed to 150 % on a projector's 1920 × 1080.
node "$root/docs/page-screenshots.mjs" "$root/build/web/korvanto.html" "$docs"
