#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages as man shows them on an 80-column terminal:
#   manual-pages.sh DATA_DIR
# each lists every key of the picture's menu, and the Japanese one puts no space between two
# Japanese characters or after a Japanese comma or full stop (where its source breaks a line).
set -euo pipefail
data=$1
fail() { echo "FAILED: $*" >&2; exit 1; }
shown() { preconv -e UTF-8 "$1" | groff -man -Tutf8 -P-cbou -rLL=78n 2>&1; }

for page in korvanto.1 korvanto.ja.1; do
  text=$(shown "$data/$page")
  for key in Ctrl+C Ctrl+S Ctrl+P F11 Esc Ctrl+= Ctrl+- Ctrl+0 F1; do
    grep -qF -- "$key" <<<"$text" || fail "$page does not name $key"
  done
done

japanese='[\x{3000}-\x{30ff}\x{4e00}-\x{9fff}\x{ff00}-\x{ffef}]'
if LC_ALL=C.UTF-8 grep -nP "$japanese +$japanese|[、。] " <<<"$(shown "$data/korvanto.ja.1")"; then
  fail "korvanto.ja.1 has the spaces above"
fi
echo "both pages name every key; the Japanese one has no stray spaces"
