#!/usr/bin/env bash
# Runs the Windows build's tests under Wine in the build's own prefix: every
# test under the prefix's own Windows version, then the whole-program tests
# again as Windows XP and as Windows 10 would run them, from game folders
# whose path holds blanks. Needs an X display (scripts/test.sh provides a
# virtual one when there is none).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/win32"
export WINEPREFIX="$build/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
source "$root/scripts/wine-prefix.sh"
prepare_wine_prefix
# Without a window manager, every window Wine manages itself waits for one;
# unmanaged windows make each dialog test seconds faster.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1

# The Windows version the prefix reports: "winxp", "win10", or empty for
# Wine's own default.
set_windows_version() {
  if [ -n "$1" ]; then
    wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d "$1" /f >/dev/null 2>&1
  else
    wine reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1
  fi
  wineserver -w
  echo "-- Windows version: $(wine cmd /c ver 2>/dev/null | tr -d '\r' | grep -m1 .)"
}

status=0
set_windows_version ""
# The tests share the prefix's registry, so they run one at a time.
ctest --test-dir "$build" --output-on-failure -j 1 || status=1

for version in winxp win10; do
  folders="$build/e2e folders/as $version"
  mkdir -p "$folders"
  set_windows_version "$version"
  TARVO_E2E_FOLDERS="Z:${folders//\//\\}" ctest --test-dir "$build" --output-on-failure -j 1 -L e2e || status=1
done
set_windows_version ""

wineserver -k 2>/dev/null || true
exit $status
