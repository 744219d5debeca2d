# Sourced by test.sh: starts a PostgreSQL of Debian's package for the server
# tests, in a temporary folder, on a free loopback port, as an unprivileged
# user (also when the tests run as root), and stops it when the shell exits.
# Exports BURRACO_TEST_POSTGRES, the connection string the tests use. Without
# PostgreSQL binaries the server tests run on SQLite alone and say so.
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [[ -z "$pg_bin" || ! -x "$pg_bin/initdb" ]]; then
  echo "test.sh: no PostgreSQL binaries (postgresql-15): the server tests skip their PostgreSQL half" >&2
else
  pg_dir=$(mktemp -d /tmp/burraco-pg.XXXXXX)
  pg_as=()
  if [[ $(id -u) -eq 0 ]]; then
    id -u burraco-pg >/dev/null 2>&1 || useradd --system --no-create-home --shell /usr/sbin/nologin burraco-pg
    chown burraco-pg "$pg_dir"
    pg_as=(runuser -u burraco-pg --)
  fi
  pg_port=""
  for p in $(seq 55432 55632); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then pg_port=$p; break; fi
  done
  "${pg_as[@]}" "$pg_bin/initdb" -D "$pg_dir/data" -U burraco --auth=trust -E UTF8 >"$pg_dir/initdb.log" 2>&1
  "${pg_as[@]}" "$pg_bin/pg_ctl" -D "$pg_dir/data" -l "$pg_dir/server.log" -w start \
    -o "-p $pg_port -k $pg_dir -c listen_addresses=127.0.0.1 -c max_connections=300 -c fsync=off" >/dev/null
  stop_postgres() {
    "${pg_as[@]}" "$pg_bin/pg_ctl" -D "$pg_dir/data" -m fast -w stop >/dev/null 2>&1 || true
    rm -rf "$pg_dir"
  }
  trap stop_postgres EXIT
  export BURRACO_TEST_POSTGRES="host=127.0.0.1 port=$pg_port user=burraco"
  echo "test.sh: PostgreSQL $(basename "$(dirname "$pg_bin")") on 127.0.0.1:$pg_port for the server tests"
fi
