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

# The parsers of outside input: built together, run side by side for the same
# time, each on its own corpus; any one failing fails the script.
targets=(deck rich_text score_history png wav http_reply server_request)
cmake --build "$dir" -j "${BURRACO_JOBS:-$(nproc)}" --target "${targets[@]/%/_fuzz}"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$dir/corpus/$t"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$dir/fuzz/${t}_fuzz" -max_total_time="${FUZZ_SECONDS:-20}" -seed=1 -max_len=4096 \
    -artifact_prefix="$dir/$t-" "$dir/corpus/$t" "fuzz/seeds/$t" >"$dir/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz target ${targets[$i]} failed:" >&2
    tail -n 40 "$dir/${targets[$i]}.log" >&2
    failed=1
  fi
done
exit "$failed"
