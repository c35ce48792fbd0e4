#!/usr/bin/env bash
# Builds the reader and starts it with build/dist/ as the current directory.
# Arguments are passed on to the reader. The build shows its progress and its
# errors; a build that is up to date costs next to nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" --runtime-only
build="$root/build"
if [ ! -f "$build/build.ninja" ]; then
    echo "Configuring the build in $build ..." >&2
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMARVOLIN_TESTS=OFF >/dev/null
fi
# Ninja's word for an up-to-date build and the status line of its glob check
# are dropped: starting the reader again prints nothing before it.
cmake --build "$build" -j "$(nproc)" |
    { grep -v -x -e 'ninja: no work to do\.' -e '\[[0-9]*/[0-9]*\] Re-checking globbed directories\.\.\.' || true; }
cd "$build/dist"
exec ./marvolin "$@"
