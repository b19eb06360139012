#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the packages of the named sections of tools/packages.txt, one a line, in the list's
# order; fails on a section the list does not have.
set -euo pipefail
list=$(dirname "$0")/packages.txt
(($#)) || { echo "usage: $0 SECTION..." >&2; exit 2; }
for section in "$@"; do
  grep -qx "\[$section\]" "$list" || { echo "$0: no section [$section] in $list" >&2; exit 2; }
  sed -e 's/#.*//' "$list" |
    awk -v want="[$section]" '/^\[/ { inside = ($1 == want); next } inside' |
    tr -s ' \t' '\n' | sed '/^$/d'
done
