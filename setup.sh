#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the chosen purpose needs and is missing on Debian 12 (see tools/packages.txt),
# then builds:
#   ./setup.sh run   the program alone, and opens it
#   ./setup.sh web   also the web page build/web/korvanto.html
#   ./setup.sh test  everything, and runs the whole test suite
# KORVANTO_PRESET names the CMake preset the test command builds with (default: default; CI
# uses ci, with warnings as errors).
set -euo pipefail
cd "$(dirname "$0")"

action=${1:-run}
case "$action" in
  run) sections=(toolchain build run) ;;
  web) sections=(toolchain build run web) ;;
  test) sections=(toolchain build run web test test-browsers) ;;
  *) echo "usage: $0 run|web|test" >&2; exit 2 ;;
esac

mapfile -t packages < <(tools/packages.sh "${sections[@]}")
tools/install-missing.sh "${packages[@]}"

if [ "$action" = run ]; then
  # The program alone, without the test suite and its tools.
  cmake --preset program
  cmake --build --preset program --target korvanto
  exec build/program/src/korvanto
fi

# Debian's npm conflicts with node builds that bring their own npm.
command -v npm >/dev/null || tools/install-missing.sh npm
# The web page; emscripten's optimiser needs Debian's node modules when node is not Debian's.
NODE_PATH=/usr/share/nodejs cmake --preset web
NODE_PATH=/usr/share/nodejs cmake --build --preset web
if [ "$action" = web ]; then
  echo "The page: $PWD/build/web/korvanto.html"
  exit 0
fi

# The locales the tests speak in: a decimal comma (the SVG's numbers) and Japanese (the manual
# page and the command line).
tools/make-locales.sh de_DE ja_JP
# The browser tests' driver at the version the lock file pins; Debian's chromium is the browser.
(cd tests/web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
preset=${KORVANTO_PRESET:-default}
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
