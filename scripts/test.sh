#!/usr/bin/env bash
# Checks the includes against the layers, then builds everything twice with
# warnings as errors: with the sanitizers and as a Release build, since some
# faults show only in an optimised build. Then a short run of each fuzz
# target, and every test, end to end included, on both builds: the Release
# build is the one users get and the one that is packaged.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/check-layers"
jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4

# build DIR BUILD_TYPE CMAKE_OPTIONS...
build() {
    local dir=$1 type=$2
    shift 2
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
          -DMARVOLIN_WERROR=ON -DMARVOLIN_TESTS=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}
sanitized="$root/build-test"
release="$root/build-release"
build "$sanitized" Debug -DMARVOLIN_SANITIZE=ON
build "$release" Release

# Each fuzz target briefly (their own clang build).
fuzz_log="$sanitized/fuzz.log"
if ! "$root/tests/fuzz/run.sh" 4 >"$fuzz_log" 2>&1; then
    tail -n 60 "$fuzz_log"
    echo "fuzz run failed (full log: $fuzz_log)" >&2
    exit 1
fi
grep '^fuzz:' "$fuzz_log"

(cd "$sanitized" && ctest --output-on-failure -j "$jobs")
echo "Release build: every test"
(cd "$release" && ctest --output-on-failure -j "$jobs")
