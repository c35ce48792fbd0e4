#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz and runs each for the given
# number of seconds (default 60): the reference-file fuzzer from a small
# compiled reference, the terminal input decoder from a few recorded inputs,
# the picture loader from the three pictures and the inputs it once failed on
# (tests/fuzz/regressions/).
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build-fuzz

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DMARVOLIN_FUZZ=ON -DMARVOLIN_TESTS=ON >/dev/null
ninja -C "$build" -j4 hlpc help_file_fuzz input_decoder_fuzz picture_fuzz

corpus=$build/fuzz-corpus/help_file
mkdir -p "$corpus"
"$build/tools/hlpc/hlpc" -o "$corpus/golden.hlp" \
  "$root"/tests/unit/hlpc/fixtures/golden/*.txt >/dev/null
"$build/tests/fuzz/help_file_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -print_final_stats=1 "$corpus"

corpus=$build/fuzz-corpus/input_decoder
mkdir -p "$corpus"
printf '\e[200~Привет\r\n\e[201~\e[21~' >"$corpus/paste"
printf '\e[<0;10;5M\e[<32;11;5M\e[<0;11;5m\e[M #%%' >"$corpus/mouse"
printf '\e\e[11~\e[26~\e[15^\e[1092;3u\e\t\e[[A\eOd\ex' >"$corpus/keys"
printf '\e]0;title\a\eP1+r544e\e\\\e_Gi=1;OK\e\\\e[?1;2c' >"$corpus/replies"
"$build/tests/fuzz/input_decoder_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -print_final_stats=1 "$corpus"

corpus=$build/fuzz-corpus/picture
mkdir -p "$corpus"
cp "$root"/reference/pictures/marvolin.* "$root"/tests/fuzz/regressions/picture-* "$corpus"/
"$build/tests/fuzz/picture_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -print_final_stats=1 "$corpus"
