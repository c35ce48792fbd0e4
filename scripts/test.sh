#!/usr/bin/env bash
# Builds everything with sanitizers and warnings as errors, then runs every
# test: a short fuzz run, then unit, screen and end-to-end (tmux) tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4
build="$root/build-test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DMARVOLIN_SANITIZE=ON -DMARVOLIN_WERROR=ON -DMARVOLIN_TESTS=ON >/dev/null
cmake --build "$build" -j "$jobs"

# A short fuzz run of the readers of outside bytes (their own clang build).
fuzz_log="$build/fuzz.log"
if ! "$root/tests/fuzz/run.sh" 30 >"$fuzz_log" 2>&1; then
    tail -n 60 "$fuzz_log"
    echo "fuzz run failed (full log: $fuzz_log)" >&2
    exit 1
fi
tail -n 3 "$fuzz_log"

cd "$build"
ctest --output-on-failure -j "$jobs"
