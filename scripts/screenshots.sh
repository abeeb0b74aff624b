#!/usr/bin/env bash
# Pictures every window a player can meet, at 96 dpi into docs/screenshots/
# and at 144 dpi (150 %) into docs/screenshots/144dpi/, each on a virtual X
# display in a Wine prefix of its own whose LogPixels is set to that dpi.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh
cmake --preset win32 >/dev/null
cmake --build build/win32 --target e2e_screenshot_tour -j "$(nproc 2>/dev/null || echo 2)"

for dpi in ${TOUR_DPIS:-96 144}; do
  out="$root/docs/screenshots"
  [ "$dpi" = 96 ] || out="$out/${dpi}dpi"
  mkdir -p "$out"
  rm -f "$out"/*.png
  export WINEPREFIX="$root/build/win32/screenshots-prefix-$dpi" WINEARCH=win32 WINEDEBUG=-all \
         WINEDLLOVERRIDES="mscoree,mshtml="
  echo "== $dpi dpi: $out =="
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    source "'"$root"'/scripts/wine-prefix.sh"
    prepare_wine_prefix
    wine reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d '"$dpi"' /f >/dev/null 2>&1
    wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    # Every program started from now on reads the new LogPixels.
    wineserver -k; wineserver -w
    # A Wine desktop of the screen'"'"'s size at the screen'"'"'s corner: every
    # window lies inside it where Windows places it, framed as on Windows.
    wine explorer /desktop=tour,1024x768 "'"$root"'/build/win32/tests/e2e/e2e_screenshot_tour.exe" "'"$out"'"
    status=$?
    wineserver -k
    exit $status
  '
done
