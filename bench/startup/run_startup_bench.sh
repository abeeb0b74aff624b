#!/usr/bin/env bash
# Runs the start-up benchmark under Wine in the benchmark's folder, in a
# Wine prefix of its own. Needs an X display (scripts/bench.sh provides a
# virtual one when there is none). Usage: run_startup_bench.sh BUILD ROUNDS
set -euo pipefail
build="$1"
rounds="$2"
export WINEPREFIX="$build/bench-prefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
source "$(dirname "$0")/../../scripts/wine-prefix.sh"
prepare_wine_prefix
# Windows managed by Wine itself wait for a window manager that Xvfb lacks.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
cd "$build/bench/startup-folder"
status=0
# Wine's sound drivers complain on machines without a sound device.
wine "$build/bench/startup/startup_bench.exe" "$rounds" 2> >(grep -v '^ALSA lib' >&2) || status=$?
wineserver -k 2>/dev/null || true
exit $status
