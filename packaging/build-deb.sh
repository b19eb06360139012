#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a clean copy of this tree: copies the tree's files (without
# build folders or other untracked files) to OUT/korvanto-<version>/ and runs
# `dpkg-buildpackage -us -uc -b` there (or with the options given after OUT), so the .deb,
# .buildinfo and .changes land in OUT.
#   packaging/build-deb.sh OUT [DPKG-BUILDPACKAGE-OPTION...]
# The build dependencies must be installed (apt-get build-dep ./ installs them).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
(($#)) || { echo "usage: $0 OUT [DPKG-BUILDPACKAGE-OPTION...]" >&2; exit 2; }
mkdir -p "$1"
out=$(cd "$1" && pwd)
shift
options=("$@")
((${#options[@]})) || options=(-us -uc -b)

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
tree=$out/korvanto-$version
rm -rf "$tree"
mkdir -p "$tree"
"$source_dir/tools/tree-files.sh" | (cd "$source_dir" && tar --null --files-from=- -cf -) |
  tar -C "$tree" -xf -
cd "$tree"
dpkg-buildpackage "${options[@]}"
