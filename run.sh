#!/usr/bin/env bash
# Installs what is missing, builds and starts the game. Unless
# BURRACO_SERVER_BASE names a game server already, a local burraco-server is
# started in the background for the app (data in ~/.local/share/burraco-server)
# and stopped when the app ends; the app finds it in BURRACO_SERVER_BASE.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DBURRACO_BENCH=OFF >/dev/null
cmake --build build --target burraco burraco-server

if [[ -z "${BURRACO_SERVER_BASE:-}" ]]; then
  data="${XDG_DATA_HOME:-$HOME/.local/share}/burraco-server"
  mkdir -p "$data"
  build/server/burraco-server --port 0 --database "$data/server.sqlite" --pictures "$data/pictures" \
    >"$data/server.out" 2>>"$data/server.log" &
  server_pid=$!
  trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    grep -q listening "$data/server.out" 2>/dev/null && break
    sleep 0.1
  done
  port=$(awk '/listening/ {print $2}' "$data/server.out")
  [[ -n "$port" ]] || { echo "run.sh: the local game server did not start; see $data/server.log" >&2; exit 1; }
  export BURRACO_SERVER_BASE="http://127.0.0.1:$port"
fi
build/app/burraco "$@"
