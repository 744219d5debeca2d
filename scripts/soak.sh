#!/usr/bin/env bash
# The long soak: many seeded matches against the computer, the table's
# invariants checked after every frame, for each variant in turn. The seeds
# are split among BURRACO_JOBS processes of the soak test; the totals, the
# broken matches, the wall time and the machine's load are printed at the end.
#   scripts/soak.sh [build folder]     (default: build)
# SOAK_COUNT matches per variant (default 1000), from SOAK_CLASSIC_SEED
# (default 200000) and SOAK_REALE_SEED (default 100000).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
jobs=${BURRACO_JOBS:-$(nproc)}
count=${SOAK_COUNT:-1000}
cmake --build "$dir" -j "$jobs" --target table_cycle_tests >/dev/null
bin="$dir/tests/table/table_cycle_tests"
out="$dir/soak"
rm -rf "$out"
mkdir -p "$out"

echo "soak: $count matches per variant, $jobs processes, $(nproc) cores"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(date +%s.%N)
for variant in classic reale; do
  if [[ $variant == classic ]]; then first=${SOAK_CLASSIC_SEED:-200000}; else first=${SOAK_REALE_SEED:-100000}; fi
  pids=()
  for ((j = 0; j < jobs; j++)); do
    from=$((first + count * j / jobs))
    to=$((first + count * (j + 1) / jobs))
    ((to > from)) || continue
    BURRACO_TEST_ROOT="$out/data-$variant-$j" BURRACO_SOAK_VARIANT=$variant \
      BURRACO_SOAK_FIRST_SEED=$from BURRACO_SOAK_COUNT=$((to - from)) \
      "$bin" --gtest_filter='Lotti/SoakTest.*' >"$out/$variant-$j.out" 2>"$out/$variant-$j.err" &
    pids+=($!)
  done
  for p in "${pids[@]}"; do wait "$p" || true; done
  awk -v v="$variant" '/^soak batch/ {
      m += $6; f += $8; h += $10; fr += $12; b += $14
    } END {
      printf "%s: %d matches, %d finished, %d hands, %d frames, %d broken\n", v, m, f, h, fr, b
    }' "$out/$variant"-*.out
done
end=$(date +%s.%N)
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v s="$start" -v e="$end" 'BEGIN { printf "wall time: %.1f s\n", e - s }'
if grep -h "^soak broken" "$out"/*.out; then
  echo "logs of the first broken match of each batch: $out/*.err"
  exit 1
fi
