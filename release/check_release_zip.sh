#!/usr/bin/env bash
# Makes the release ZIP of a Windows build with CPack, lists it, and checks
# that it holds exactly the player's files, each the same as the built one.
# Usage: check_release_zip.sh BUILD_DIR SOURCE_DIR ZIP_NAME
set -euo pipefail
build="$1" source="$2" name="$3"
out="$build/release-check"
rm -rf "$out"
mkdir -p "$out/unpacked"
cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
zip="$out/$name"
[ -f "$zip" ] || { echo "FAIL: $name was not made"; ls "$out"; exit 1; }

echo "Contents of $name:"
unzip -l "$zip"
expected=$'ADAPTER.REN\nREADME.TXT\nSOFTWARE.REN\nTARVODEM.EXE'
actual=$(unzip -Z1 "$zip" | sort)
if [ "$actual" != "$expected" ]; then
  echo "FAIL: the archive should hold exactly:"; echo "$expected"
  exit 1
fi

(cd "$out/unpacked" && unzip -q "$zip")
status=0
for file in TARVODEM.EXE ADAPTER.REN SOFTWARE.REN; do
  cmp "$out/unpacked/$file" "$build/game/$file" || { echo "FAIL: $file differs from the built one"; status=1; }
done
cmp "$out/unpacked/README.TXT" "$source/release/README.TXT" || { echo "FAIL: README.TXT differs"; status=1; }
[ "$status" = 0 ] && echo "PASS: $name holds the Launcher, the two real renderer modules and the readme"
exit $status
