#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs
# each one briefly; a crash, a sanitizer report or a failed check fails the
# script.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBURRACO_FUZZ=ON -DBURRACO_WINDOW=OFF -DBURRACO_BENCH=OFF >/dev/null
cmake --build "$dir" -j "${BURRACO_JOBS:-$(nproc)}" --target meld_fuzz

# New inputs go to the build folder's corpus; the seeds in the tree are only read.
corpus="$dir/corpus/meld"
mkdir -p "$corpus"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$dir/fuzz/meld_fuzz" -max_total_time="${FUZZ_SECONDS:-20}" -seed=1 -max_len=512 \
  -artifact_prefix="$dir/" "$corpus" fuzz/seeds/meld
