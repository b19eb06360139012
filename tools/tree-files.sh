#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the files of the source tree, NUL-separated and relative to its top: those a clone
# would have, as they are in the working tree (without build folders and other ignored files).
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --show-toplevel >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done
else
  find . \( -path ./build -o -path ./.git -o -path ./tests/web/node_modules \
    -o -path ./bench/web/node_modules \) -prune -o \
    -type f -printf '%P\0'
fi
