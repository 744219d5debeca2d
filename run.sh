#!/usr/bin/env bash
# Installs what is missing, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DBURRACO_BENCH=OFF >/dev/null
cmake --build build --target burraco
exec build/app/burraco "$@"
