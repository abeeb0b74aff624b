#!/usr/bin/env bash
# Builds the player's programs a second time from a copy of the sources in
# another folder, into another build folder, and compares them byte for
# byte with the first build's: no time stamp or build path may differ.
# Usage: check_reproducible_build.sh SOURCE_DIR FIRST_GAME_DIR WORK_DIR
set -euo pipefail
source="$1" first="$2" work="$3"
rm -rf "$work"
mkdir -p "$work/elsewhere"
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$work/elsewhere" -xf -
cd "$work/elsewhere"
cmake --preset win32 >/dev/null
# Only the programs a player gets; nothing else is needed for the comparison.
cmake --build build/win32 --target tarvodem renderer_adapter renderer_software >/dev/null
status=0
for file in TARVODEM.EXE ADAPTER.REN SOFTWARE.REN; do
  if cmp "$first/$file" "build/win32/game/$file"; then
    echo "same: $file ($(stat -c %s "$first/$file") bytes)"
  else
    echo "FAIL: $file differs between $first and $work/elsewhere/build/win32/game"
    status=1
  fi
done
exit $status
