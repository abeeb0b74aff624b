#!/usr/bin/env bash
# Proves the Windows test kit as a tester would use it: unpacks
# build/win32/test-kit/TarvoDemoLauncher-*-tests.zip into a fresh folder
# whose path holds a blank, runs run-tests.cmd under Wine in a fresh prefix,
# and checks the report: every program of the kit's list ran and has a
# result line, the list holds every program ctest runs under Wine, the last
# line reads "N passed, N failed", the report names the version of the
# Launcher the kit holds, a player's setting made before the run is there
# after it, the system colours were kept and looked at again, and the run
# left nothing behind in the kit. Ends with the
# line "Kit: N passed, N failed" (a program that did not run, or a report
# that is not whole, counts as failed). Needs an X display.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/win32"
zip=$(ls "$build"/test-kit/TarvoDemoLauncher-*-tests.zip 2>/dev/null | head -1)
if [ -z "$zip" ]; then
  echo "no test kit in $build/test-kit"
  echo "Kit: 0 passed, 1 failed"
  exit 1
fi
run="$build/kit run"
rm -rf "$run"
mkdir -p "$run/unpacked"
(cd "$run/unpacked" && unzip -q "$zip")
kit="$run/unpacked/$(basename "$zip" .zip)"

export WINEPREFIX="$run/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
source "$root/scripts/wine-prefix.sh"
prepare_wine_prefix
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
# A player's settings from before the run, which must be there after it.
players_key='HKLM\Software\Corvath Productions\Tarvo Demo\1.0'
wine reg add "$players_key" /v "Num Launcher Runs" /t REG_DWORD /d 41 /f >/dev/null 2>&1

(cd "$kit" && wine cmd /c run-tests.cmd nopause)
echo "run-tests.cmd ended with $?"
runs_after=$(wine reg query "$players_key" /v "Num Launcher Runs" 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_DWORD *//p')
wineserver -k 2>/dev/null || true

report="$kit/report/report.txt"
if [ ! -f "$report" ]; then
  echo "FAIL: run-tests.cmd wrote no report"
  echo "Kit: 0 passed, 1 failed"
  exit 1
fi
tr -d '\r' <"$report" >"$run/report.txt"
cat "$run/report.txt"

problems=0
expected=$(tr -d '\r' <"$kit/tests/kit/tests.txt" | sed 's|.*\\||; s|\.exe$||')
for test in $expected; do
  if ! grep -qE "^(PASS|FAIL)  $test( |$)" "$run/report.txt"; then
    echo "FAIL: $test has no result in the report"
    problems=$((problems + 1))
  fi
done
# The kit holds the Windows programs ctest runs under Wine, no fewer.
under_wine=$(ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    if test.get("command", [""])[0].endswith("wine-run.sh"):
        print(test["name"])')
for test in $under_wine; do
  if ! grep -qx "$test" <<<"$expected"; then
    echo "FAIL: ctest runs $test under Wine, but the kit does not hold it"
    problems=$((problems + 1))
  fi
done
last=$(tail -n 1 "$run/report.txt")
if [[ ! "$last" =~ ^([0-9]+)\ passed,\ ([0-9]+)\ failed$ ]]; then
  echo "FAIL: the report's last line is not \"N passed, N failed\": $last"
  echo "Kit: 0 passed, $((problems + 1)) failed"
  exit 1
fi
passed=${BASH_REMATCH[1]} failed=${BASH_REMATCH[2]}
count=$(wc -w <<<"$expected")
if [ $((passed + failed)) -ne "$count" ]; then
  echo "FAIL: the report counts $((passed + failed)) programs, the kit lists $count"
  problems=$((problems + 1))
fi
version=$(sed -n 's/^#define TARVO_VERSION_TEXT "\(.*\)"$/\1/p' "$build/generated/tarvo_version.h")
if ! grep -qx "Launcher: $version" "$run/report.txt"; then
  echo "FAIL: the report does not name the Launcher's version $version: $(grep '^Launcher:' "$run/report.txt")"
  problems=$((problems + 1))
fi
if [ "$runs_after" != "0x29" ]; then
  echo "FAIL: the player's \"Num Launcher Runs\" is \"$runs_after\" after the run, not 41 (0x29) as before it"
  problems=$((problems + 1))
fi
# The system colours were kept at the start and looked at again at the end.
if [ "$(grep -c '^System colours: ' "$run/report.txt")" -ne 2 ] || ! grep -qx 'System colours: kept' "$run/report.txt"; then
  echo "FAIL: the report does not show the system colours kept at the start and put back at the end"
  problems=$((problems + 1))
fi
for leftover in "$kit/scratch" "$kit/e2e-folders" "$kit/settings-kept-during-tests.bin"; do
  if [ -e "$leftover" ]; then
    echo "FAIL: the run left $leftover behind"
    problems=$((problems + 1))
  fi
done
echo "Kit: $passed passed, $((failed + problems)) failed"
[ $((failed + problems)) -eq 0 ]
