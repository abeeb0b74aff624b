#!/usr/bin/env bash
# Makes the release ZIP of a Windows build with CPack, unsigned, lists it,
# and checks that it holds exactly the player's files, in name order, each
# with the release's entry time and a plain file's attributes, and each the
# same as the built one; and that SHA256SUMS beside it is right.
# Usage: check_release_zip.sh BUILD_DIR SOURCE_DIR ZIP_NAME PYTHON ENTRY_TIME
set -euo pipefail
build="$1" source="$2" name="$3" python="$4" entry_time="$5"
out="$build/release-check"
rm -rf "$out"
mkdir -p "$out/unpacked"
# Unsigned whatever the environment or the cache say: a signed program is
# not the built one.
env -u TARVO_SIGN_CERT -u TARVO_SIGN_KEY \
  cpack -G ZIP --config "$build/CPackConfig.cmake" -B "$out" -D CPACK_TARVO_SIGN_CERT= -D CPACK_TARVO_SIGN_KEY= >/dev/null
zip="$out/$name"
[ -f "$zip" ] || { echo "FAIL: $name was not made"; ls "$out"; exit 1; }

echo "Contents of $name:"
unzip -l "$zip"
"$python" "$source/release/check_zip_entries.py" "$zip" "$entry_time" \
  ADAPTER.REN README.TXT RENSCAN.EXE SOFTWARE.REN TARVODEM.EXE

(cd "$out/unpacked" && unzip -q "$zip")
status=0
for file in TARVODEM.EXE RENSCAN.EXE ADAPTER.REN SOFTWARE.REN; do
  cmp "$out/unpacked/$file" "$build/game/$file" || { echo "FAIL: $file differs from the built one"; status=1; }
done
cmp "$out/unpacked/README.TXT" "$build/generated/README.TXT" || { echo "FAIL: README.TXT differs"; status=1; }
# The readme names the release the ZIP is named for, with nothing left of
# the placeholders the build fills in.
version=${name#TarvoDemoLauncher-}; version=${version%.zip}
if grep -qE '@[A-Z_]+@' "$out/unpacked/README.TXT" ||
   [ "$(head -1 "$out/unpacked/README.TXT" | tr -d '\r')" != "Tarvo Demo Launcher $version" ]; then
  echo "FAIL: README.TXT does not name version $version throughout:"
  grep -nE "@[A-Z_]+@|^Tarvo Demo Launcher" "$out/unpacked/README.TXT" || true
  status=1
fi
bash "$source/release/check_release_sums.sh" "$out" "$name" "$out/unpacked" || status=1
[ "$status" = 0 ] && echo "PASS: $name holds the Launcher, its mode helper, the two real renderer modules and the readme"
exit $status
