#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How much each set-up command installs on a Debian 12 that has only its required and important
# packages: apt-get simulates installing that base with and without the command's packages over
# an empty package status, and the packages beyond the base are summed. Needs an up-to-date
# package list (apt-get update); installs nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/status"

simulate() {
  apt-get -s -o Dir::State::status="$work/status" install --no-install-recommends "$@" 2>/dev/null |
    awk '/^Inst / { print $2 }' | sort -u
}
apt-cache dumpavail |
  awk 'BEGIN { RS = ""; FS = "\n" }
       { package = ""; priority = ""
         for (i = 1; i <= NF; i++) {
           if ($i ~ /^Package: /) package = substr($i, 10)
           if ($i ~ /^Priority: /) priority = substr($i, 11)
         }
         if (priority == "required" || priority == "important") print package }' |
  sort -u >"$work/base-packages"
mapfile -t base <"$work/base-packages"
simulate "${base[@]}" >"$work/base"

for command in "run:toolchain build run" "web:toolchain build run web" \
  "test:toolchain build run web test test-browsers"; do
  name=${command%%:*}
  read -r -a sections <<<"${command#*:}"
  mapfile -t wanted < <(tools/packages.sh "${sections[@]}")
  simulate "${base[@]}" "${wanted[@]}" | comm -13 "$work/base" - >"$work/$name"
  mapfile -t added <"$work/$name"
  apt-cache show --no-all-versions "${added[@]}" |
    awk -v name="$name" -v count="${#added[@]}" '
      /^Installed-Size:/ { installed += $2 } /^Size:/ { download += $2 }
      END { printf "./setup.sh %s: %d packages, %d MiB to download, %d MiB on disk\n",
              name, count, download / 1048576, installed / 1024 }'
done
