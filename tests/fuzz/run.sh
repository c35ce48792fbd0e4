#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each for the given
# number of seconds (default 60). Each target first replays the inputs kept in
# regressions/NAME/, then fuzzes from its corpus in build-fuzz, the inputs in
# seeds/NAME/ and the seed files its line below names. A crash stops the run;
# its input is left in build-fuzz/fuzz-artifacts/.
set -euo pipefail
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$root/build-fuzz
jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DMARVOLIN_FUZZ=ON -DMARVOLIN_TESTS=ON >/dev/null
mkdir -p "$build/fuzz-artifacts"
ninja -C "$build" -j "$jobs" hlpc reference >"$build/fuzz-build.log" 2>&1 || { cat "$build/fuzz-build.log"; exit 1; }

# fuzz NAME LONGEST_INPUT [SEED_FILE...]
fuzz() {
    local name=$1 max_len=$2
    shift 2
    local bin=$build/tests/fuzz/${name}_fuzz corpus=$build/fuzz-corpus/$name
    local log=$build/fuzz-$name.log kept=() seeds=()
    ninja -C "$build" -j "$jobs" "tests/fuzz/${name}_fuzz" >"$log" 2>&1 || { cat "$log"; return 1; }
    mkdir -p "$corpus"
    [ $# -gt 0 ] && cp "$@" "$corpus/"
    [ -d "$here/regressions/$name" ] && kept=("$here/regressions/$name"/*)
    if [ ${#kept[@]} -gt 0 ] && ! "$bin" "${kept[@]}" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz: $name: a kept regression input fails (log: $log)"
        return 1
    fi
    [ -d "$here/seeds/$name" ] && seeds=("$here/seeds/$name")
    if ! "$bin" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -print_final_stats=1 \
         -artifact_prefix="$build/fuzz-artifacts/$name-" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "fuzz: $name: FAILED (log: $log)"
        return 1
    fi
    echo "fuzz: $name: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$') runs in" \
         "${seconds} s, $(grep -o 'DONE *cov: [0-9]* ft: [0-9]*' "$log" | sed 's/DONE *//'), corpus" \
         "$(find "$corpus" -type f | wc -l) inputs"
}

"$build/tools/hlpc/hlpc" -o "$build/golden.hlp" "$root"/tests/unit/hlpc/fixtures/golden/*.txt >/dev/null
reference=$build/dist/MARVOLIN.HLP

fuzz help_file $(( $(stat -c %s "$reference") * 5 / 4 )) "$reference" "$build/golden.hlp"
fuzz help_viewer 1024
fuzz hlpc_source 65536 "$root"/reference/0*.txt "$root"/tests/unit/hlpc/fixtures/golden/*.txt
fuzz history_store 2048
fuzz editor_file 65536 "$root/reference/00-program.txt"
fuzz input_decoder 4096
fuzz picture 65536 "$root"/reference/pictures/marvolin.emb "$root"/reference/pictures/marvolin.ill \
    "$root"/reference/pictures/marvolin.nbr
fuzz text_file 1024
# The desktop file from the minimal one: its hex fixture without the comments, as bytes.
hex=$(sed 's/#.*//' "$root/tests/screen/fixtures/minimal_desktop.hex" | tr -s ' \n' ' ')
printf "$(printf '%s' "$hex" | sed 's/ *\([0-9a-f][0-9a-f]\)/\\x\1/g')" >"$build/minimal.dsk"
fuzz desktop_file 4096 "$build/minimal.dsk"
