#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the source package in debian/, installs it with apt-get, starts the installed program on a private
# X server and checks that its window appears and is drawn. Meant for a fresh Debian 12 machine,
# as root or with sudo. The package stays installed; the screenshot and logs are left in
# build/check-deb/. Exits 0 when every step passed.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$PWD/build/check-deb
build=$work/build
app_id=org.korvanto.Korvanto

say() { printf 'check-deb: %s\n' "$*"; }
die() {
  printf 'check-deb: FAILED: %s\n' "$*" >&2
  exit 1
}

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi

# --- tools -------------------------------------------------------------------------------------
mapfile -t packages < <(tools/packages.sh toolchain build run)
((${#packages[@]})) || die "could not read the package list from tools/packages.txt"
tools/install-missing.sh "${packages[@]}" dpkg-dev debhelper desktop-file-utils appstream \
  xvfb xauth x11-utils imagemagick || die "could not install the tools it needs"

# --- the package -------------------------------------------------------------------------------
rm -rf "$work"
mkdir -p "$work"
say "building the package in $build"
packaging/build-deb.sh "$build" >"$work/build.log" 2>&1 ||
  die "dpkg-buildpackage failed; see $work/build.log"

arch=$(dpkg --print-architecture)
shopt -s nullglob
debs=("$build"/korvanto_*_"$arch".deb)
shopt -u nullglob
((${#debs[@]} == 1)) || die "expected one korvanto_<version>_$arch.deb in $build, found ${#debs[@]}"
deb=${debs[0]}
version=$(dpkg-deb --field "$deb" Version)
say "built $(basename "$deb")"
say "Depends: $(dpkg-deb --field "$deb" Depends)"

# --reinstall: a package of the same version may already be installed from an earlier run.
say "installing it with apt-get"
(cd "$build" && "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --reinstall "./$(basename "$deb")") >"$work/apt.log" 2>&1 ||
  die "apt-get install failed; see $work/apt.log"

installed=$(dpkg-query -W -f='${Status} ${Version}' korvanto 2>/dev/null || true)
[ "$installed" = "install ok installed $version" ] ||
  die "korvanto $version is not installed after apt-get (dpkg says: '${installed:-nothing}')"
[ "$(dpkg-query -S /usr/bin/korvanto 2>/dev/null | cut -d: -f1)" = korvanto ] ||
  die "/usr/bin/korvanto does not belong to the korvanto package"
[ "$(command -v korvanto)" = /usr/bin/korvanto ] ||
  die "korvanto on PATH is '$(command -v korvanto || true)', not /usr/bin/korvanto"
desktop-file-validate "/usr/share/applications/$app_id.desktop" ||
  die "the installed desktop entry does not validate"
appstreamcli validate --no-net --strict "/usr/share/metainfo/$app_id.metainfo.xml" ||
  die "the installed metainfo does not validate"

# --- the program on a private X server ---------------------------------------------------------
xvfb_pid=
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# -displayfd picks a free display and writes its number once the server accepts clients.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || die "Xvfb did not start; see $work/xvfb.log"
  sleep 0.1
done
[ -s "$work/display" ] || die "Xvfb did not report a display; see $work/xvfb.log"
DISPLAY=":$(cat "$work/display")"
export DISPLAY
say "Xvfb is on $DISPLAY"

say "starting /usr/bin/korvanto"
env -u QT_QPA_PLATFORM LANG=C.UTF-8 /usr/bin/korvanto >"$work/korvanto.log" 2>&1 &
program_pid=$!

window=
for _ in $(seq 300); do
  if ! kill -0 "$program_pid" 2>/dev/null; then
    status=0
    wait "$program_pid" || status=$?
    program_pid=
    die "korvanto ended (status $status) before its window appeared; its output:
$(cat "$work/korvanto.log")"
  fi
  # Qt also makes an unmapped helper window with the same title: look for the viewable one.
  for candidate in $(xwininfo -root -tree 2>/dev/null | awk '/ "Korvanto": / { print $1 }' || true); do
    if xwininfo -id "$candidate" 2>/dev/null | grep 'Map State: IsViewable' >/dev/null; then
      window=$candidate
    fi
  done
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || die "no window titled \"Korvanto\" was shown within 30 seconds"
say "window $window \"Korvanto\" is shown: $(xwininfo -id "$window" | awk '/geometry/ { print $2 }')"

# The desktop entry's StartupWMClass lets docks match the window to the launcher.
wm_class=$(xprop -id "$window" WM_CLASS) || die "xprop could not read the window's WM_CLASS"
wanted=$(sed -n 's/^StartupWMClass=//p' "/usr/share/applications/$app_id.desktop")
grep -qF "\"$wanted\"" <<<"$wm_class" ||
  die "the window's $wm_class does not name the desktop entry's StartupWMClass '$wanted'"

# A window that never paints is all one colour; the drawn figure and controls give many.
shot=$work/korvanto-screenshot.png
colours=0
for _ in $(seq 50); do
  import -window "$window" "$shot" 2>>"$work/import.log" &&
    colours=$(identify -format '%k' "$shot" 2>/dev/null || echo 0)
  ((colours > 16)) && break
  sleep 0.1
done
((colours > 16)) || die "the window shows only $colours colours: it was not drawn (see $shot)"
say "screenshot with $colours colours: $shot"

kill -TERM "$program_pid"
for _ in $(seq 100); do
  kill -0 "$program_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
  die "korvanto did not stop on SIGTERM within 10 seconds"
fi
wait "$program_pid" 2>/dev/null || true
program_pid=

say "passed: korvanto $version installs from $(basename "$deb") and shows its window"
say "(remove it with: apt-get remove korvanto)"
