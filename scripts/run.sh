#!/usr/bin/env bash
# Builds the reader and starts it with build/dist/ as the current directory.
# Arguments are passed on to the reader.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" --runtime-only
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVOLIN_TESTS=OFF >/dev/null
cmake --build "$root/build" -j "$(nproc)" >/dev/null
cd "$root/build/dist"
exec ./marvolin "$@"
