#!/usr/bin/env bash
# What the player gets carries no debug sections (the static runtime
# libraries bring some unless the link strips them), and TARVODEM.EXE is
# marked terminal-server aware.
# Usage: shipped_sections.sh OBJDUMP LAUNCHER MODULE...
set -uo pipefail
objdump="$1"
launcher="$2"
shift 2
status=0
for file in "$launcher" "$@"; do
  sections=$("$objdump" -h "$file" | awk '$2 ~ /^\.debug/ {print $2}')
  if [ -n "$sections" ]; then
    echo "FAIL: $(basename "$file") carries debug sections:" $sections
    status=1
  else
    echo "$(basename "$file"): no debug sections"
  fi
done
# Read whole before matching: grep -q would stop early and, under pipefail,
# fail the pipe through objdump's broken pipe.
headers=$("$objdump" -p "$launcher")
if grep -q 'TERMINAL_SERVICE_AWARE' <<<"$headers"; then
  echo "$(basename "$launcher"): terminal-server aware"
else
  echo "FAIL: $(basename "$launcher") is not marked terminal-server aware"
  status=1
fi
exit $status
