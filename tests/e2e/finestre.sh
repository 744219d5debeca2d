#!/usr/bin/env bash
# Two windows of the game against one local game server, under a virtual
# display, play a hand of an online match to its end with scripted players;
# each window saves a screenshot every few game seconds.
#   tests/e2e/finestre.sh BUILD_DIR OUT_DIR [SPEEDUP]
set -euo pipefail
build=${1:?build folder}; out=${2:?output folder}; speedup=${3:-4}
mkdir -p "$out"; out=$(cd "$out" && pwd)
work=$(mktemp -d)
disp=:$((100 + RANDOM % 400))
Xvfb "$disp" -screen 0 1200x1000x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
"$build/server/burraco-server" --port 0 --database "$work/server.sqlite" --pictures "$work/pictures" \
  --hand-guard 3 >"$work/server.out" 2>"$work/server.err" &
spid=$!
trap 'kill $spid $xpid 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/server.out ]] && break; sleep 0.05; done
port=$(awk '/listening/ {print $2; exit}' "$work/server.out")
base=http://127.0.0.1:$port
curl -s -d "author=regia&password_game=finestre&date_game=2026-01-01%2010:00:00" \
  "$base/createnotification4.php" >/dev/null
run() {
  DISPLAY=$disp "$build/tests/e2e/burraco-giocatore" --window --data "$work/$1" --server "$base" \
    --id "$1" --name "$2" --table finestre --seat "$3" --speedup "$speedup" --seed "$3" \
    --hands 1 --report "$out/$1.txt" --shots "$out" --shot-every 20 --max-seconds 1800 \
    >"$out/$1.log" 2>&1
}
run p1 Anna 1 & a=$!
run p2 Bruno 2 & b=$!
ra=0; rb=0; wait $a || ra=$?; wait $b || rb=$?
echo "p1 exit $ra, p2 exit $rb; shots and reports in $out"
