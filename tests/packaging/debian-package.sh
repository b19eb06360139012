#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the Debian source package in debian/, each a mode:
#   build SOURCE OUT            dpkg-buildpackage -us -uc -b on a clean copy, into OUT
#   source-lintian SOURCE OUT   builds the source package alone and runs lintian --pedantic on it
#   lintian OUT                 lintian --pedantic on what `build` made: nothing at all to report
#   hardening OUT               hardening-check on the packaged program
#   reproducible OUT OTHER      the two builds' .deb files are byte for byte the same
#   same-files OUT CPACK_OUT    the package installs the same files, with the same modes, as CPack's
#   build-depends SOURCE        debian/control's Build-Depends are the build section of the list
# Exits 77 (skipped) when a tool it needs is not installed.
set -euo pipefail

skip() {
  echo "$1 is not installed (./setup.sh test installs it)"
  exit 77
}
need() {
  for tool; do command -v "$tool" >/dev/null || skip "$tool"; done
}
fail() {
  echo "FAILED: $*" >&2
  exit 1
}
# The one package file of a build whose name starts with $2.
deb_in() {
  local debs=("$1"/"$2"_*.deb)
  [ -e "${debs[0]}" ] || fail "no $2 package in $1"
  echo "${debs[0]}"
}

mode=$1
shift
case "$mode" in
  build)
    need dpkg-buildpackage dh
    source=$1 out=$2
    rm -rf "$out"
    mkdir -p "$out"
    if ! "$source/packaging/build-deb.sh" "$out" >"$out/build.log" 2>&1; then
      tail -40 "$out/build.log"
      fail "dpkg-buildpackage failed; see $out/build.log"
    fi
    # The program's own package and its debug symbols.
    deb_in "$out" korvanto >/dev/null
    deb_in "$out" korvanto-dbgsym >/dev/null
    ls "$out"/*.deb
    ;;
  source-lintian)
    need dpkg-buildpackage dh lintian
    source=$1 out=$2
    rm -rf "$out"
    mkdir -p "$out"
    "$source/packaging/build-deb.sh" "$out" -us -uc -S -d >"$out/build.log" 2>&1 ||
      { tail -40 "$out/build.log"; fail "the source package could not be built"; }
    # --fail-on with every level: no error, warning, information or pedantic note.
    lintian --pedantic --info --fail-on error,warning,info,pedantic "$out"/*_source.changes
    ;;
  lintian)
    need lintian
    lintian --pedantic --info --fail-on error,warning,info,pedantic "$1"/*.changes
    ;;
  hardening)
    need hardening-check
    unpacked=$1/unpacked
    rm -rf "$unpacked"
    dpkg-deb --extract "$(deb_in "$1" korvanto)" "$unpacked"
    # PIE, stack protector, fortify, RELRO and BIND_NOW, which hardening=+all gives on Debian 12.
    hardening-check --nocfprotection "$unpacked/usr/bin/korvanto"
    # And the control flow protection that debian/rules adds: Debian 12's C start files carry no
    # note of it, so the program cannot claim it as hardening-check asks, but its functions
    # begin with the landing pads the protection needs (a few come from the start files alone).
    pads=$(objdump -d "$unpacked/usr/bin/korvanto" | grep -c endbr64)
    [ "$pads" -gt 100 ] || fail "the program has $pads endbr64 landing pads: no -fcf-protection"
    # No build folder left in the program (the debug symbols are in their own package).
    if grep -q -F "$(cd "$1" && pwd)" "$unpacked/usr/bin/korvanto"; then
      fail "the program names the folder it was built in"
    fi
    ;;
  reproducible)
    first=$1 second=$2
    for name in korvanto korvanto-dbgsym; do
      a=$(deb_in "$first" "$name")
      b=$(deb_in "$second" "$name")
      sha256sum "$a" "$b"
      cmp -s "$a" "$b" || fail "$(basename "$a") differs between $first and $second"
    done
    ;;
  same-files)
    listing() { dpkg-deb --contents "$1" | awk '$6 != "./" { print $1, $2, $6, $7, $8 }'; }
    debian=$(listing "$(deb_in "$1" korvanto)")
    cpack=$(listing "$(deb_in "$2" korvanto)")
    diff <(echo "$debian") <(echo "$cpack") ||
      fail "the source package (<) and CPack's package (>) install different files"
    echo "$debian"
    ;;
  build-depends)
    source=$1
    # The field's packages without debhelper, one a line in the field's order.
    field=$(awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
                 on && /^[ \t]/ { print; next } { on = 0 }' "$source/debian/control" |
      tr ',' '\n' | sed -e 's/^[ \t]*//' -e 's/[ \t]*$//' -e '/^$/d' -e '/^debhelper-compat /d')
    list=$("$source/tools/packages.sh" build)
    diff <(echo "$field") <(echo "$list") ||
      fail "debian/control's Build-Depends (<) are not the build section of tools/packages.txt (>)"
    echo "$field"
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
