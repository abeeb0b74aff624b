#!/usr/bin/env bash
# Builds the release a second time from a copy of the sources made now, in
# a folder of another name, with another umask and time zone, and compares
# the player's programs, the release ZIP and its SHA256SUMS byte for byte
# with those of the first build: no time stamp, build path, file time, owner
# or permission may reach them. Both releases are unsigned (a signature
# holds the time of signing).
# Usage: check_reproducible_build.sh SOURCE_DIR FIRST_BUILD_DIR WORK_DIR ZIP_NAME
set -euo pipefail
source="$1" first="$2" work="$3" name="$4"
rm -rf "$work"
mkdir -p "$work"
unset TARVO_SIGN_CERT TARVO_SIGN_KEY
unsigned=(-D CPACK_TARVO_SIGN_CERT= -D CPACK_TARVO_SIGN_KEY=)

# The first build's ZIP, made by CPack as the package target makes it.
cpack -G ZIP --config "$first/CPackConfig.cmake" -B "$work/first-zip" "${unsigned[@]}" >/dev/null
first_zip="$work/first-zip/$name"
[ -f "$first_zip" ] || { echo "FAIL: the first build made no $name"; exit 1; }

# The copy's files carry the time of copying (-m), not the sources' times.
second="$work/another copy"
mkdir -p "$second"
tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$second" -m -xf -
cd "$second"
status=0
# Its files are its owner's alone (umask 077), and its clock is a day ahead
# of most build machines' (TZ). Only the programs a player gets are built,
# then CPack makes the ZIP as the package target does (which would first
# build every test as well).
if ! (umask 077 && export TZ=UTC-14 &&
      cmake --preset win32 >/dev/null &&
      cmake --build build/win32 --target tarvodem renderer_adapter renderer_software >/dev/null &&
      cpack -G ZIP --config build/win32/CPackConfig.cmake -B build/win32/release "${unsigned[@]}" >/dev/null); then
  echo "FAIL: the second build failed"
  exit 1
fi

for file in TARVODEM.EXE ADAPTER.REN SOFTWARE.REN; do
  if cmp "$first/game/$file" "build/win32/game/$file"; then
    echo "same: $file ($(stat -c %s "$first/game/$file") bytes)"
  else
    echo "FAIL: $file differs between $first/game and $second/build/win32/game"
    status=1
  fi
done
second_zip="build/win32/release/$name"
if cmp "$first_zip" "$second_zip"; then
  echo "same: $name ($(stat -c %s "$first_zip") bytes, sha256 $(sha256sum "$first_zip" | cut -c1-16)...)"
else
  echo "FAIL: $name differs between the two builds"
  zipinfo -v "$first_zip" >"$work/first.zipinfo" 2>&1 || true
  zipinfo -v "$second_zip" >"$work/second.zipinfo" 2>&1 || true
  diff "$work/first.zipinfo" "$work/second.zipinfo" | head -40 || true
  status=1
fi
if cmp "$work/first-zip/SHA256SUMS" build/win32/release/SHA256SUMS; then
  echo "same: SHA256SUMS"
else
  echo "FAIL: SHA256SUMS differs between the two builds"
  status=1
fi
exit $status
