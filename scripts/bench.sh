#!/usr/bin/env bash
# Runs every benchmark and prints what it measured: the Launcher's two
# start-up paths under Wine against their floor programs, picconv against
# SDL2_image on large pictures, the decoders against memcpy, and the size of
# TARVODEM.EXE. Timings are medians of alternating runs; they move with
# whatever else the machine is doing. Not part of scripts/test.sh.
# Usage: scripts/bench.sh [ROUNDS]   (start-up runs per program, default 15)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
rounds="${1:-15}"

bash scripts/install-deps.sh --bench

echo "== building (win32, and a host build without sanitizers in build/bench)"
cmake --preset win32 >/dev/null
cmake --build build/win32 -j 2 --target startup_bench_folder >/dev/null
cmake --preset host -B build/bench -DCMAKE_BUILD_TYPE=Release -DTARVO_SANITIZE=OFF >/dev/null
cmake --build build/bench -j 2 --target picconv sdl_picconv make_bench_pictures picture_decoding_bench >/dev/null

echo
echo "== start-up under Wine: medians of $rounds alternating runs"
if [ -n "${DISPLAY:-}" ]; then
  bash bench/startup/run_startup_bench.sh "$root/build/win32" "$rounds"
else
  xvfb-run -a -s "-screen 0 1024x768x24" bash bench/startup/run_startup_bench.sh "$root/build/win32" "$rounds"
fi

echo
echo "== pictures of 4000 x 3000: picconv and SDL2_image $(pkg-config --modversion SDL2_image), medians of 7 alternating runs"
pictures=build/bench/pictures-large
mkdir -p "$pictures"
[ -f "$pictures/flat.BMP" ] || build/bench/bench/pictures/make_bench_pictures "$pictures"
python3 bench/pictures/compare_pictures.py build/bench/tools/picconv build/bench/bench/pictures/sdl_picconv "$pictures"

echo
echo "== decoders on smooth 320 x 240 pictures against a memcpy of their output (CPU time, medians of 9)"
build/bench/bench/picture_decoding_bench --benchmark_filter='smooth|Memcpy/76800$' --benchmark_repetitions=9 \
  --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null |
  python3 -c '
import json, sys
runs = {b["run_name"]: b["cpu_time"] for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name") == "median"}
copy = runs.pop("Memcpy/76800")
print(f"  memcpy of 76800 bytes {copy:8.0f} ns")
for name, ns in runs.items():
    print(f"  {name:<28} {ns:8.0f} ns   {ns / copy:4.2f} x memcpy")'

echo
echo "== size"
python3 bench/exe_size.py build/win32/game/TARVODEM.EXE
