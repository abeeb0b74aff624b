#!/usr/bin/env bash
# Checks that every function the shipped programs and modules (or the
# programs of the Windows test kit) import is one that Windows XP SP3, the
# oldest system players and testers run them on, exports. Wine
# exports newer functions under every Windows version it reports, so a
# program that Windows XP refuses to start ("entry point not found") still
# runs there; only this check shows it.
# Usage: shipped_imports.sh OBJDUMP ALLOWED-LIST FILE...
set -uo pipefail
objdump=$1
allowed=$2
shift 2
status=0
# A library among the checked files is the kit's own: what a program
# imports from it is checked in that library's own imports.
own=$(for file in "$@"; do basename "$file" | tr '[:lower:]' '[:upper:]'; done)
for file in "$@"; do
  imports=$("$objdump" -p "$file" |
            awk '/^\tDLL Name:/ { dll = toupper($3) }
                 /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ { print dll " " $3 }')
  if [ -z "$imports" ]; then
    echo "FAIL: no import table read from $file"
    status=1
    continue
  fi
  while read -r import; do
    if grep -qxF "${import%% *}" <<<"$own"; then continue; fi
    if ! grep -qxF "$import" "$allowed"; then
      echo "FAIL: $(basename "$file") imports $import, which is not in $(basename "$allowed")"
      status=1
    fi
  done <<<"$imports"
  echo "$(basename "$file"): $(wc -l <<<"$imports") imports checked"
done
if [ "$status" -ne 0 ]; then
  echo "Add a function to the list only when Windows XP SP3 exports it; otherwise look it up at run"
  echo "time."
fi
exit $status
