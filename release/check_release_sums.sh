#!/usr/bin/env bash
# Checks the SHA256SUMS made beside a release ZIP: it names the ZIP and every
# file in it, nothing else and nothing twice, and each sum is right, for the
# ZIP as it lies and for each file as unpacked from it.
# Usage: check_release_sums.sh FOLDER ZIP_NAME UNPACKED_DIR
set -euo pipefail
folder="$1" name="$2" unpacked="$3"
sums="$folder/SHA256SUMS"
[ -f "$sums" ] || { echo "FAIL: no SHA256SUMS beside $name"; exit 1; }

expected=$( (echo "$name"; unzip -Z1 "$folder/$name") | sort)
listed=$(sed -E 's/^[0-9a-f]{64}  //' "$sums" | sort)
if [ "$listed" != "$expected" ]; then
  echo "FAIL: SHA256SUMS names"
  diff <(echo "$expected") <(echo "$listed") | sed 's/^/  /'
  exit 1
fi
if grep -vqE '^[0-9a-f]{64}  [^ ]' "$sums"; then
  echo "FAIL: a line of SHA256SUMS is not \"SUM  NAME\":"
  grep -vE '^[0-9a-f]{64}  [^ ]' "$sums"
  exit 1
fi
# The ZIP's line is checked where the ZIP lies, the others in the unpacked
# folder, each with sha256sum as a player on Linux would.
status=0
(cd "$folder" && grep -F "  $name" SHA256SUMS | sha256sum --quiet -c -) || status=1
(grep -vF "  $name" "$sums" | (cd "$unpacked" && sha256sum --quiet -c -)) || status=1
[ "$status" = 0 ] && echo "PASS: SHA256SUMS holds the right sums of $name and of its $(unzip -Z1 "$folder/$name" | wc -l) files"
exit $status
