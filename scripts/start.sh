#!/usr/bin/env bash
# Builds the Launcher and starts it in the demo game folder build/win32/game
# under Wine. On a machine without a display it runs on a virtual X display
# instead, saves a screenshot of the window to build/win32/launcher.png and
# ends the Launcher again.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh
cmake --preset win32 >/dev/null
cmake --build build/win32 -j "$(nproc 2>/dev/null || echo 2)"

export WINEPREFIX="$root/build/win32/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
source "$root/scripts/wine-prefix.sh"
cd build/win32/game

# Wine's sound drivers complain on machines without a sound device, a
# screenful of "ALSA lib ..." lines; everything else Wine says stays.
without_sound_complaints() { grep --line-buffered -v '^ALSA lib' >&2; }

if [ -n "${DISPLAY:-}" ]; then
  prepare_wine_prefix 2> >(without_sound_complaints)
  exec wine TARVODEM.EXE "$@" 2> >(without_sound_complaints)
fi

screenshot="$root/build/win32/launcher.png"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  source "'"$root"'/scripts/wine-prefix.sh"
  prepare_wine_prefix
  # A Wine desktop of the screen'"'"'s size frames the window as Windows does;
  # without a window manager a window of its own would have no caption.
  wine explorer /desktop=launcher,1024x768 TARVODEM.EXE "$@" &
  sleep 8
  import -window root "'"$screenshot"'"
  wineserver -k
' start "$@" 2> >(without_sound_complaints)
echo "No display here: the Launcher ran on a virtual display. Screenshot: $screenshot"
