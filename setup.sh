#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing on Debian 12, builds, and then either opens the program
# (./setup.sh run), runs the whole test suite (./setup.sh test), or builds the web page
# build/web/korvanto.html (./setup.sh web). KORVANTO_PRESET names the CMake preset to build with
# (default: default; CI uses ci, with warnings as errors).
set -euo pipefail
cd "$(dirname "$0")"

action=${1:-run}
case "$action" in
  run | test | web) ;;
  *) echo "usage: $0 run|test|web" >&2; exit 2 ;;
esac

mapfile -t packages < <(sed -e 's/#.*//' tools/packages.txt | tr -s ' ' '\n' | sed '/^$/d')
tools/install-missing.sh "${packages[@]}"
# Debian's npm conflicts with node builds that bring their own npm.
command -v npm >/dev/null || tools/install-missing.sh npm

if [ "$action" != run ]; then
  # The web page; emscripten's optimiser needs Debian's node modules when node is not Debian's.
  NODE_PATH=/usr/share/nodejs cmake --preset web
  NODE_PATH=/usr/share/nodejs cmake --build --preset web
  if [ "$action" = web ]; then
    echo "The page: $PWD/build/web/korvanto.html"
    exit 0
  fi
  # The browser tests' driver at the version the lock file pins; Debian's chromium is the browser.
  (cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi

preset=${KORVANTO_PRESET:-default}
cmake --preset "$preset"
if [ "$action" = test ]; then
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$(nproc)"
else
  # Only the program: the tests take most of the build time.
  cmake --build --preset "$preset" --target korvanto
  exec "build/$preset/src/korvanto"
fi
