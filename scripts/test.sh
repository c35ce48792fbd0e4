#!/usr/bin/env bash
# Builds everything with sanitizers and warnings as errors, then runs every
# test: unit, screen, end-to-end (tmux) and a short fuzz run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4
build="$root/build-test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DMARVOLIN_SANITIZE=ON -DMARVOLIN_WERROR=ON -DMARVOLIN_TESTS=ON >/dev/null
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs"
if [ -x "$root/tests/fuzz/run.sh" ]; then
    "$root/tests/fuzz/run.sh" 30
fi
