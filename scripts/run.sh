#!/usr/bin/env bash
# Sets up the machine, builds the desktop program and runs it on its embedded defaults.
# Arguments are passed to the program (see `vuld --help`).
# CMAKE_BUILD_PARALLEL_LEVEL sets the build jobs (all cores when unset).
# The program runs in the folder this was called from, so relative paths in its arguments are taken from there.
set -euo pipefail
CALLER_DIR=$PWD
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${VULD_BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD_DIR" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target vuld
PROGRAM=$(cd "$BUILD_DIR" && pwd)/host/vuld
cd "$CALLER_DIR"
exec "$PROGRAM" "$@"
