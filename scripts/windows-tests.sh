#!/usr/bin/env bash
# Runs the Windows build's tests under Wine in the build's own prefix. Needs
# an X display (scripts/test.sh provides a virtual one when there is none).
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="$root/build/win32/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
# Without a window manager, every window Wine manages itself waits for one;
# unmanaged windows make each dialog test seconds faster.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
# The tests share the prefix's registry, so they run one at a time.
ctest --test-dir "$root/build/win32" --output-on-failure -j 1
status=$?
wineserver -k 2>/dev/null || true
exit $status
