#!/usr/bin/env bash
# Sets up the machine, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test
# (the fuzz targets' seed corpora and saved crashes among them), then runs the tests of the threaded
# parts once more under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_DIR=${VULD_TEST_BUILD_DIR:-build-test}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVULD_SANITIZE=ON -DVULD_WERROR=ON
cmake --build "$BUILD_DIR" --parallel
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel "$(nproc)"

# The threaded parts (sockets, downloads, the picture loader) once more under ThreadSanitizer.
TSAN_DIR=${VULD_TSAN_BUILD_DIR:-build-tsan}
cmake -S . -B "$TSAN_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVULD_TSAN=ON -DVULD_WERROR=ON -DVULD_BUILD_BENCH=OFF
cmake --build "$TSAN_DIR" --parallel
TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1} \
  ctest --test-dir "$TSAN_DIR" --output-on-failure
