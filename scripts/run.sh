#!/usr/bin/env bash
# Sets up the machine, builds the desktop program and runs it on its embedded defaults.
# Arguments are passed to the program (see `vuld --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${VULD_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD_DIR" --parallel --target vuld
exec "$BUILD_DIR/host/vuld" "$@"
