#!/usr/bin/env bash
# Builds everything and runs every test: the host unit and fuzz tests under
# the sanitizers, then the Windows build's tests under Wine (in-process
# Windows tests and whole-program tests), on a virtual X display when there
# is no display, and then the Windows test kit as a tester runs it
# (scripts/kit-tests.sh). Ends with a line "Total: N passed, N failed" and a
# non-zero exit code when anything failed.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh || exit 1

jobs=$(nproc 2>/dev/null || echo 2)
passed=0
failed=0

# Adds the counts of every ctest summary line of a log to the totals; a
# log that should hold `expected` runs and holds fewer counts one failure
# for each missing run (a build or a run that never got as far).
count_results() {
  local summary total bad runs=0
  while read -r summary; do
    bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$summary")
    total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$summary")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
    runs=$((runs + 1))
  done < <(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1")
  if [ "$runs" -lt "$2" ]; then failed=$((failed + $2 - runs)); fi
}

# Adds the kit run's closing "Kit: N passed, N failed" to the totals; one
# failure when the line is missing.
count_kit_results() {
  local line
  line=$(grep -E '^Kit: [0-9]+ passed, [0-9]+ failed$' "$1" | tail -n 1)
  if [ -z "$line" ]; then failed=$((failed + 1)); return; fi
  passed=$((passed + $(sed -E 's/^Kit: ([0-9]+) passed.*/\1/' <<<"$line")))
  failed=$((failed + $(sed -E 's/.* ([0-9]+) failed$/\1/' <<<"$line")))
}

build() {
  cmake --preset "$1" >/dev/null && cmake --build "build/$1" -j "$jobs"
}

echo "== host build: unit and fuzz tests =="
if build host; then
  ctest --test-dir build/host --output-on-failure -j "$jobs" 2>&1 | tee build/host/ctest.log
  count_results build/host/ctest.log 1
else
  echo "host build failed"
  failed=$((failed + 1))
fi

echo "== Windows build: tests under Wine =="
if build win32; then
  if [ -n "${DISPLAY:-}" ]; then
    bash scripts/windows-tests.sh 2>&1 | tee build/win32/ctest.log
  else
    xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/windows-tests.sh 2>&1 | tee build/win32/ctest.log
  fi
  count_results build/win32/ctest.log 3
else
  echo "Windows build failed"
  failed=$((failed + 1))
fi

echo "== Windows test kit: run-tests.cmd under Wine in a fresh prefix =="
if cmake --build build/win32 --target windows-test-kit >/dev/null; then
  if [ -n "${DISPLAY:-}" ]; then
    bash scripts/kit-tests.sh 2>&1 | tee build/win32/kit.log
  else
    xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/kit-tests.sh 2>&1 | tee build/win32/kit.log
  fi
  count_kit_results build/win32/kit.log
else
  echo "the test kit could not be made"
  failed=$((failed + 1))
fi

echo "Total: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
