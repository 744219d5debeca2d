#!/usr/bin/env bash
# The headless figures of two builds of the game in one run: one frame of the
# dealt table with 108 card objects (table_bench, the median of five
# repetitions, CPU time) and whole matches against the computer per second at
# the 1/60 s frame (match_bench: every frame stepped, and BUILD's run skipping
# the frames in which nothing is due when it has one). Each round runs both
# builds, their order swapped every round; prints every round, then the
# medians and BUILD's figures against BEFORE's.
#
#   bench/compare_builds.sh BEFORE_BUILD [BUILD] [ROUNDS]
#
# BEFORE_BUILD is another build folder of the game (an older commit, for a
# before and after in the same run); both need their benchmarks built.
set -uo pipefail
before=${1:?usage: bench/compare_builds.sh BEFORE_BUILD [BUILD] [ROUNDS]}
build=${2:-build}
rounds=${3:-3}
for b in "$before" "$build"; do
  for p in table_bench match_bench; do
    [[ -x $b/bench/$p ]] || { echo "missing $b/bench/$p: build the benchmarks first" >&2; exit 1; }
  done
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# frame BUILD: the table frame's median CPU time in microseconds.
frame() {
  "$1/bench/table_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '$1 == "BM_TableFrame108Cards_median" { print $4 }'
}
# matches BUILD: "stepping skipping" matches per second (skipping "-" when
# the build has no such run).
matches() {
  "$1/bench/match_bench" --benchmark_filter='BM_MatchAgainstTheComputer/16/' 2>/dev/null |
    awk '{
      rate = "-"
      for (i = 1; i <= NF; ++i) if ($i ~ /^matches_per_s=/) { rate = $i; sub(/^matches_per_s=/, "", rate); sub(/\/s$/, "", rate) }
      if ($1 ~ /\/16\/1\//) skipping = rate
      else if ($1 ~ /\/16\//) stepping = rate
    } END { print (stepping == "" ? "-" : stepping), (skipping == "" ? "-" : skipping) }'
}

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) at the start"
printf "%-6s %-8s %18s %18s %18s\n" round build frame_cpu_us matches_per_s skipping_idle
for r in $(seq "$rounds"); do
  order=(before after)
  ((r % 2 == 0)) && order=(after before)
  for which in "${order[@]}"; do
    dir=$build
    [[ $which == before ]] && dir=$before
    f=$(frame "$dir")
    m=$(matches "$dir")
    printf "%-6s %-8s %18s %18s %18s\n" "$r" "$which" "${f:-failed}" $m
    echo "${f:-0} $m" >>"$work/$which"
  done
done
echo "machine: load $(cut -d' ' -f1-3 /proc/loadavg) at the end"

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) exit; print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
for which in before after; do
  for col in 1 2 3; do
    v=$(cut -d' ' -f$col "$work/$which" | grep -v -- - | median)
    eval "${which}_$col=${v:--}"
  done
done
echo
printf "medians  %18s %18s %18s\n" frame_cpu_us matches_per_s skipping_idle
printf "before   %18s %18s %18s\n" "$before_1" "$before_2" "$before_3"
printf "after    %18s %18s %18s\n" "$after_1" "$after_2" "$after_3"
awk -v f0="$before_1" -v f1="$after_1" -v m0="$before_2" -v m1="$after_2" -v s1="$after_3" 'BEGIN {
  printf "after: a table frame %.2f times the before'"'"'s; %.2f times its matches per second stepping every frame", f1 / f0, m1 / m0
  if (s1 != "-" && s1 > 0) printf ", %.2f times skipping the idle frames", s1 / m0
  printf "\n"
}'
