#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, and then either opens the program
# (./setup.sh run) or runs the whole test suite (./setup.sh test).
set -euo pipefail
cd "$(dirname "$0")"

action=${1:-run}
case "$action" in
  run | test) ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

mapfile -t packages < <(sed -e 's/#.*//' tools/packages.txt | tr -s ' ' '\n' | sed '/^$/d')
tools/install-missing.sh "${packages[@]}"

cmake --preset default
if [ "$action" = test ]; then
  cmake --build --preset default
  ctest --preset default -j "$(nproc)"
else
  # Only the program: the tests take most of the build time.
  cmake --build --preset default --target korvanto
  exec build/default/src/korvanto
fi
