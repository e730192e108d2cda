#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang and runs each for a while.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]     (default: 60 s, every target)
# New inputs go to build-fuzz/corpus/<Target>/, crashes to build-fuzz/crashes/<Target>/; keep an input
# that found a fault in tests/fuzz/crashes/<Target>/ so the test run replays it.
# CMAKE_BUILD_PARALLEL_LEVEL sets the build jobs (all cores when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
SECONDS_PER_TARGET=${1:-60}
shift || true
BUILD_DIR=${VULD_FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVULD_FUZZ=ON -DVULD_BUILD_BENCH=OFF
cmake --build "$BUILD_DIR" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in tests/fuzz/*Fuzz.cpp; do targets+=("$(basename "$f" Fuzz.cpp)"); done
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
status=0
for t in "${targets[@]}"; do
  mkdir -p "$BUILD_DIR/corpus/$t" "$BUILD_DIR/crashes/$t"
  echo "== $t: ${SECONDS_PER_TARGET} s"
  if ! "$BUILD_DIR/tests/fuzz/${t}Fuzz" -max_total_time="$SECONDS_PER_TARGET" -print_final_stats=1 \
      -artifact_prefix="$BUILD_DIR/crashes/$t/" "$BUILD_DIR/corpus/$t" "tests/fuzz/corpus/$t" \
      2> "$BUILD_DIR/$t.log"; then
    echo "$t: found a fault, see $BUILD_DIR/$t.log and $BUILD_DIR/crashes/$t/"
    status=1
  fi
  grep -E '^(#[0-9]+.*(DONE|cov:)|stat::number_of_executed_units)' "$BUILD_DIR/$t.log" | tail -2 || true
done
exit $status
