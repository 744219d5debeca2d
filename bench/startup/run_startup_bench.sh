#!/usr/bin/env bash
# Start-up and memory of the game beside a plain SDL2 program, in one run on
# one virtual display: for each round, the game (build/app/burraco) and the
# reference (build/bench/startup/sdl_reference) are started in turn, their
# order swapped every round, and each reports the moment of its first drawn
# frame and its peak memory (VmHWM) then and after a minute: the game, whose
# first frame is its menu's, is played meanwhile by clicks (a match against
# the computer from the menu, then the stock, the hand and the pile), the
# reference draws its dealt table with a card moving. Prints every round, then the
# medians and the ratios. BEFORE=PATH adds another build of the game to each
# round (an older one, for a before and after in the same run).
#
#   [BEFORE=old/app/burraco] bench/startup/run_startup_bench.sh [BUILD_DIR] [ROUNDS] [SECONDS]
#
# Needs Xvfb and xdotool (scripts/packages.txt); under Xvfb SDL draws with
# Mesa's software renderer, and no sound device exists (SDL falls back to its
# dummy driver).
set -uo pipefail
build=${1:-build}
rounds=${2:-5}
seconds=${3:-60}
game=$build/app/burraco
reference=$build/bench/startup/sdl_reference
assets=$build/assets
before=${BEFORE:-}
programs=(game reference)
[[ -n $before ]] && programs=(before game reference)
for f in "$game" "$reference" $before; do
  [[ -x $f ]] || { echo "missing $f: build the app and the benchmarks first" >&2; exit 1; }
done
command -v Xvfb >/dev/null && command -v xdotool >/dev/null ||
  { echo "needs Xvfb and xdotool" >&2; exit 1; }

work=$(mktemp -d)
disp=:$((500 + RANDOM % 400))
Xvfb "$disp" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do DISPLAY=$disp xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$disp

# The game opens on its first-run introduction: three pages, then the menu's
# match against the computer. Then turns of the local player on the portrait
# table at scale 1: the stock, one card of the hand, the discard row; turns
# that are not ours ignore the clicks.
play() {
  local pid=$1 k=0
  sleep 2
  for _ in 1 2 3; do xdotool mousemove 539 1637 click 1 2>/dev/null; sleep 0.7; done
  sleep 1
  xdotool mousemove 539 682 click 1 2>/dev/null
  sleep 3
  while kill -0 "$pid" 2>/dev/null; do
    xdotool mousemove 95 1450 click 1 2>/dev/null; sleep 1.2
    xdotool mousemove $((60 + (k % 11) * 97)) 1850 click 1 2>/dev/null; sleep 0.6
    xdotool mousemove 450 1450 click 1 2>/dev/null; sleep 1.5
    k=$((k + 1))
  done
}

# run NAME: one start of the program; prints "first_ms first_rss_mb end_rss_mb".
run() {
  local name=$1 report=$work/$1.report
  rm -f "$report"
  local data=$work/home-$1
  rm -rf "$data"
  mkdir -p "$data"
  local started
  started=$(date +%s%N)
  if [[ $name != reference ]]; then
    local program=$game
    [[ $name == before ]] && program=$before
    HOME=$data XDG_DATA_HOME=$data/share XDG_CACHE_HOME=$data/cache \
      BURRACO_STARTUP_REPORT=$report BURRACO_QUIT_AFTER=$seconds "$program" >"$work/$name.log" 2>&1 &
    local pid=$!
    play "$pid" &
    local player=$!
    wait "$pid"
    kill "$player" 2>/dev/null
    wait "$player" 2>/dev/null
  else
    "$reference" "$assets" "$report" "$seconds" >"$work/reference.log" 2>&1
  fi
  awk -v started="$started" '
    $1 == "first_frame_ns" { first = ($2 - started) / 1e6; rss = $4 / 1024 }
    $1 == "end" { end = $3 / 1024 }
    END { if (first == "") print "failed"; else printf "%.0f %.1f %.1f\n", first, rss, end }' \
    "$report" 2>/dev/null || echo failed
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) at the start"
printf "%-6s %-10s %14s %14s %14s\n" round program first_frame_ms rss_first_MB rss_end_MB
for name in "${programs[@]}"; do : >"$work/$name.all"; done
for r in $(seq "$rounds"); do
  # Each round starts with another program.
  n=${#programs[@]}
  order=()
  for k in $(seq 0 $((n - 1))); do order+=("${programs[$(((r + k) % n))]}"); done
  for name in "${order[@]}"; do
    line=$(run "$name")
    printf "%-6s %-10s %14s %14s %14s\n" "$r" "$name" $line
    [[ $line != failed ]] && echo "$line" >>"$work/$name.all"
  done
done
echo "machine: load $(cut -d' ' -f1-3 /proc/loadavg) at the end"

for name in "${programs[@]}"; do
  for col in 1 2 3; do
    eval "${name}_$col=$(cut -d' ' -f$col "$work/$name.all" | median)"
  done
done
echo
printf "medians    %14s %14s %14s\n" first_frame_ms rss_first_MB rss_end_MB
[[ -n $before ]] && printf "before     %14s %14s %14s\n" "$before_1" "$before_2" "$before_3"
printf "game       %14s %14s %14s\n" "$game_1" "$game_2" "$game_3"
printf "reference  %14s %14s %14s\n" "$reference_1" "$reference_2" "$reference_3"
ratios() {
  awk -v name="$1" -v g1="$2" -v g2="$3" -v g3="$4" -v r1="$reference_1" -v r2="$reference_2" \
      -v r3="$reference_3" -v s="$seconds" 'BEGIN {
    printf "%s: first frame %.2f times the reference'"'"'s; peak memory %+.1f MB over it at the first frame, %+.1f MB after %s s\n", name, g1 / r1, g2 - r2, g3 - r3, s
  }'
}
[[ -n $before ]] && ratios before "$before_1" "$before_2" "$before_3"
ratios game "$game_1" "$game_2" "$game_3"
