#!/usr/bin/env bash
# Load test of the game server on loopback, not part of CI:
#  1. server_load: TABLES two-player tables (default 10000), every device on
#     its own keep-alive connection, polling every 3 s with moves between,
#     for SECONDS (default 60); p50/p99 latency and errors.
#  2. wrk, side by side in the same run: nginx serving a static reply of the
#     size of a poll reply, against burraco-server answering a poll.
# Installs wrk and nginx from Debian when missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
tables=${TABLES:-10000}
seconds=${SECONDS_OF_PLAY:-60}
jobs=${BURRACO_JOBS:-6}
wrk_seconds=${WRK_SECONDS:-15}
wrk_connections=${WRK_CONNECTIONS:-64}
threads=${SERVER_THREADS:-4}

missing=()
command -v wrk >/dev/null || missing+=(wrk)
[[ -x /usr/sbin/nginx ]] || missing+=(nginx-light)
if (( ${#missing[@]} )); then
  sudo_cmd=(); [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBURRACO_WINDOW=OFF >/dev/null
cmake --build build-bench -j "$jobs" --target burraco-server server_load >/dev/null

work=$(mktemp -d /tmp/burraco-load.XXXXXX)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [[ -f "$work/nginx.pid" ]] && kill "$(cat "$work/nginx.pid")" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_server() {  # database; sets port and server_pid
  build-bench/server/burraco-server --port 0 --database "$1" --pictures "$work/pictures" \
    --threads "$threads" --workers 16 --rate-per-address 0 --rate-per-id 0 \
    >"$work/server.out" 2>"$work/server.err" &
  server_pid=$!
  pids+=("$server_pid")
  for _ in $(seq 100); do
    grep -q listening "$work/server.out" 2>/dev/null && break
    sleep 0.1
  done
  port=$(awk '/listening/ {print $2}' "$work/server.out")
}

echo "== machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
# LOAD_DATABASE may name a PostgreSQL connection string instead of the SQLite file.
database=${LOAD_DATABASE:-$work/load.sqlite}
engine="SQLite (WAL, synchronous=FULL) on $(df --output=source "$work" | tail -1)"
[[ -n "${LOAD_DATABASE:-}" ]] && engine=PostgreSQL
echo "== server_load: $tables tables, $seconds s, on $engine"
start_server "$database"
build-bench/server/bench/server_load --port "$port" --tables "$tables" --seconds "$seconds" --threads 4
kill "$server_pid"; wait "$server_pid" 2>/dev/null || true

echo "== wrk: $wrk_connections keep-alive connections, $wrk_seconds s each, $threads threads for both servers"
start_server "$work/wrk.sqlite"
# One match to poll.
curl -s -d "author=w1&date_game=x" "http://127.0.0.1:$port/createnotification.php" >/dev/null
reply=$(curl -s -d "author=w2&date_game=x" "http://127.0.0.1:$port/createnotification.php")
password=$(echo "$reply" | cut -d'#' -f2)
body="password_game=$password&myid=w1&numero_giocatori=2"
poll=$(curl -s -d "$body" "http://127.0.0.1:$port/controlla_gioco_avversario.php")
cat >"$work/poll.lua" <<LUA
wrk.method = "POST"
wrk.body = "$body"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
LUA

nginx_port=18090  # below the ephemeral ports that the load test's connections used
while (exec 3<>"/dev/tcp/127.0.0.1/$nginx_port") 2>/dev/null; do nginx_port=$((nginx_port + 1)); done
mkdir -p "$work/nginx"
cat >"$work/nginx.conf" <<NGINX
worker_processes $threads;
pid $work/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 4096; }
http {
  access_log off;
  client_body_temp_path $work/nginx; proxy_temp_path $work/nginx; fastcgi_temp_path $work/nginx;
  uwsgi_temp_path $work/nginx; scgi_temp_path $work/nginx;
  keepalive_requests 100000000;
  server {
    listen 127.0.0.1:$nginx_port;
    location / { default_type text/plain; return 200 "$poll"; }
  }
}
NGINX
/usr/sbin/nginx -c "$work/nginx.conf" -p "$work/nginx"
sleep 0.5

run_wrk() {  # label, url, extra args...
  local label=$1 url=$2; shift 2
  local out
  out=$(wrk -t "$threads" -c "$wrk_connections" -d "${wrk_seconds}s" --latency "$@" "$url")
  local rps
  rps=$(echo "$out" | awk '/Requests\/sec/ {print $2}')
  echo "$label: $rps requests/s; $(echo "$out" | awk '/ 50%/ {print "p50 " $2} / 99%/ {print "p99 " $2}' | paste -sd' ')$(echo "$out" | grep -E 'Non-2xx|Socket errors' | paste -sd' ' | sed 's/^/; /')"
  echo "$rps" >"$work/rps.$label"
}
run_wrk nginx "http://127.0.0.1:$nginx_port/poll"
run_wrk server "http://127.0.0.1:$port/controlla_gioco_avversario.php" -s "$work/poll.lua"
run_wrk nginx-again "http://127.0.0.1:$nginx_port/poll"
awk -v s="$(cat "$work/rps.server")" -v n="$(cat "$work/rps.nginx")" -v m="$(cat "$work/rps.nginx-again")" \
  'BEGIN { printf "ratio server/nginx: %.2f (nginx runs %.0f and %.0f requests/s)\n", s / ((n + m) / 2), n, m }'
