#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once plainly, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, then a short fuzz
# run. BURRACO_JOBS sets the number of build and test jobs (default: the
# number of cores), for a smaller or a shared machine.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=${BURRACO_JOBS:-$(nproc)}
export BURRACO_JOBS=$jobs
# The server tests run on SQLite and on this PostgreSQL.
source scripts/postgres-for-tests.sh

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  rm -rf "$dir/test-data"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DBURRACO_SANITIZE=ON -DBURRACO_BENCH=OFF
if [[ -x scripts/fuzz.sh ]]; then scripts/fuzz.sh; fi
