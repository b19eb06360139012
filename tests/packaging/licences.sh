#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvanto developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the tree has its licence told truly: debian/copyright gives each file a licence
# (the last stanza whose pattern matches wins) with its text; each file that can carry an SPDX
# line has one, naming that licence and a copyright holder.
#   tests/packaging/licences.sh SOURCE
set -euo pipefail
cd "$1"

# Files that cannot carry a comment: pictures, JSON, the licence text, and Debian files whose
# format has no comments.
cannot_carry() {
  case "$1" in
    *.png | *.json | LICENSE | debian/changelog | debian/copyright | debian/source/format) return 0 ;;
    *) return 1 ;;
  esac
}

mapfile -d '' -t files < <(tools/tree-files.sh)
((${#files[@]} > 10)) || { echo "FAILED: found only ${#files[@]} files" >&2; exit 1; }

# The stanzas of debian/copyright: patterns and licence, in order; the licences with a text.
patterns=()
licences=()
texts=" "
current_files=
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in
    "Files:"*) current_files=${line#Files:} ;;
    " "* | $'\t'*) [ -n "$current_files" ] && current_files+=" $line" ;;
    "License:"*)
      licence=$(echo "${line#License:}" | xargs)
      if [ -n "$current_files" ]; then
        patterns+=("$current_files")
        licences+=("$licence")
        current_files=
      else
        texts+="$licence "
      fi
      ;;
    "") current_files= ;;
  esac
done <debian/copyright

# The patterns are matched below, never expanded against the folder.
set -f
problems=0
problem() {
  echo "$1"
  problems=$((problems + 1))
}
for licence in "${licences[@]}"; do
  [[ $texts == *" $licence "* ]] || problem "debian/copyright: no text for the licence $licence"
done

for file in "${files[@]}"; do
  told=
  for i in "${!patterns[@]}"; do
    for pattern in ${patterns[i]}; do
      # shellcheck disable=SC2053 # a pattern: * matches across folders, as in debian/copyright
      if [[ $file == $pattern ]]; then told=${licences[i]}; fi
    done
  done
  [ -n "$told" ] || { problem "$file: no licence in debian/copyright"; continue; }
  carried=$(head -n 10 "$file" | grep -a -o -m 1 'SPDX-License-Identifier: [^ ]*' | cut -d' ' -f2 || true)
  if [ -z "$carried" ]; then
    cannot_carry "$file" || problem "$file: no SPDX-License-Identifier line"
  elif [ "$carried" != "$told" ]; then
    problem "$file: SPDX says $carried, debian/copyright says $told"
  elif ! head -n 10 "$file" | grep -a -q 'SPDX-FileCopyrightText: '; then
    problem "$file: no SPDX-FileCopyrightText line"
  fi
done

if ((problems)); then
  echo "FAILED: $problems files without their licence told truly" >&2
  exit 1
fi
echo "${#files[@]} files, each with its licence"
