#!/usr/bin/env bash
# Makes the release ZIP of a Windows build with CPack, lists it, and checks
# that it holds exactly the player's files, in name order, each with the
# release's entry time and a plain file's attributes, and each the same as
# the built one.
# Usage: check_release_zip.sh BUILD_DIR SOURCE_DIR ZIP_NAME PYTHON ENTRY_TIME
set -euo pipefail
build="$1" source="$2" name="$3" python="$4" entry_time="$5"
out="$build/release-check"
rm -rf "$out"
mkdir -p "$out/unpacked"
cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
zip="$out/$name"
[ -f "$zip" ] || { echo "FAIL: $name was not made"; ls "$out"; exit 1; }

echo "Contents of $name:"
unzip -l "$zip"
"$python" "$source/release/check_zip_entries.py" "$zip" "$entry_time" \
  ADAPTER.REN README.TXT SOFTWARE.REN TARVODEM.EXE

(cd "$out/unpacked" && unzip -q "$zip")
status=0
for file in TARVODEM.EXE ADAPTER.REN SOFTWARE.REN; do
  cmp "$out/unpacked/$file" "$build/game/$file" || { echo "FAIL: $file differs from the built one"; status=1; }
done
cmp "$out/unpacked/README.TXT" "$source/release/README.TXT" || { echo "FAIL: README.TXT differs"; status=1; }
[ "$status" = 0 ] && echo "PASS: $name holds the Launcher, the two real renderer modules and the readme"
exit $status
