#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, and then either opens the program
# (./setup.sh run) or runs the whole test suite (./setup.sh test). KORVANTO_PRESET names the
# CMake preset to build with (default: default; CI uses ci, with warnings as errors).
set -euo pipefail
cd "$(dirname "$0")"

action=${1:-run}
case "$action" in
  run | test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

mapfile -t packages < <(sed -e 's/#.*//' tools/packages.txt | tr -s ' ' '\n' | sed '/^$/d')
tools/install-missing.sh "${packages[@]}"

preset=${KORVANTO_PRESET:-default}
cmake --preset "$preset"
cmake --build --preset "$preset"

if [ "$action" = test ]; then
  ctest --preset "$preset" -j "$(nproc)"
else
  exec "build/$preset/src/korvanto"
fi
