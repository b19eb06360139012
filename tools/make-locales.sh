#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the UTF-8 locales named (de_DE ja_JP ...) that the system does not have yet, with
# localedef from Debian's locales package, through sudo when not root. Without root and without
# sudo it says in one line what to run as root and fails.
set -euo pipefail

missing=()
for name in "$@"; do
  # locale -a spells them de_DE.utf8.
  if ! locale -a 2>/dev/null | grep -qix "$name\.utf-\?8"; then
    missing+=("$name")
  fi
done
((${#missing[@]})) || exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "Missing locales; run as root: for l in ${missing[*]}; do localedef -i \$l -f UTF-8 \$l.UTF-8; done" >&2
    exit 1
  fi
  sudo=(sudo)
fi
for name in "${missing[@]}"; do
  echo "Making the locale $name.UTF-8"
  "${sudo[@]}" localedef -i "$name" -f UTF-8 "$name.UTF-8"
done
