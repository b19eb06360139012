#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `./setup.sh run` on a fresh copy of the tree, with stand-ins for apt-get, dpkg-query (nothing
# is installed), cmake (records what it is asked and makes a program that records its start)
# and id, and a PATH without sudo:
#   as-root WORK    it asks apt-get for what the program needs and nothing of the web page, the
#                   tests or the package tools; it builds the program alone and starts it
#   no-sudo WORK    neither root nor sudo: one line says what to run as root, and it fails
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
mode=$1
work=$2
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work/tree" "$work/bin"
"$source_dir/tools/tree-files.sh" | (cd "$source_dir" && tar --null --files-from=- -cf -) |
  tar -C "$work/tree" -xf -
[ ! -e "$work/tree/build" ] || fail "the copy has a build folder"

# Only these tools, so that no sudo (or anything else) is found on the machine's PATH.
for tool in bash env dirname sed awk grep tr cat; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
stub() {
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
stub apt-get "echo \"\$*\" >>'$work/apt-get.log'"
stub dpkg-query "exit 1"
case "$mode" in
  as-root) stub id "echo 0" ;;
  no-sudo) stub id "echo 1000" ;;
  *) fail "unknown mode $mode" ;;
esac
stub cmake "echo \"\$*\" >>'$work/cmake.log'
if [ \"\$1\" = --build ]; then
  /bin/mkdir -p build/program/src
  printf '#!%s\necho started >>\"%s\"\n' '$(command -v bash)' '$work/started' >build/program/src/korvanto
  /bin/chmod +x build/program/src/korvanto
fi"

status=0
(cd "$work/tree" && PATH=$work/bin ./setup.sh run </dev/null >"$work/out" 2>"$work/err") || status=$?
echo "--- exit status $status; standard error:"
cat "$work/err"

case "$mode" in
  as-root)
    ((status == 0)) || fail "./setup.sh run failed"
    [ -s "$work/apt-get.log" ] || fail "apt-get was not called"
    echo "--- apt-get was asked:"
    cat "$work/apt-get.log"
    install=$(grep '^install ' "$work/apt-get.log") || fail "apt-get was asked to install nothing"
    for wanted in qt6-base-dev qt6-svg-dev cmake fonts-noto-cjk; do
      grep -qw -- "$wanted" <<<"$install" || fail "it does not ask for $wanted"
    done
    for unwanted in emscripten chromium nodejs npm lintian gtest gmock benchmark debhelper xvfb; do
      if grep -q -- "$unwanted" <<<"$install"; then fail "it asks for $unwanted"; fi
    done
    echo "--- cmake was asked:"
    cat "$work/cmake.log"
    grep -qx -- '--preset program' "$work/cmake.log" || fail "it does not configure the program preset"
    grep -qx -- '--build --preset program --target korvanto' "$work/cmake.log" ||
      fail "it does not build the program alone"
    [ -s "$work/started" ] || fail "it did not start the program"
    ;;
  no-sudo)
    ((status != 0)) || fail "./setup.sh run succeeded without root or sudo"
    [ ! -e "$work/apt-get.log" ] || fail "apt-get was called without root"
    (($(wc -l <"$work/err") == 1)) || fail "it did not say it in exactly one line"
    grep -q 'run as root: apt-get .*install .*qt6-base-dev' "$work/err" ||
      fail "the line does not say what to run as root"
    ;;
esac
