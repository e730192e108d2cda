#!/usr/bin/env bash
# Sets up the machine, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test
# (the fuzz targets' seed corpora and saved crashes among them), then runs the tests of the threaded
# parts once more under ThreadSanitizer. Both runs always happen; one summary of both ends the output,
# and the exit status is non-zero when either failed (its build included).
# CMAKE_BUILD_PARALLEL_LEVEL sets the jobs of the builds and of ctest (all cores when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
JOBS=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
LOGS=$(mktemp -d "${TMPDIR:-/tmp}/vuld-test-logs-XXXXXX")
trap 'rm -rf "$LOGS"' EXIT

names=()
results=()
passed_total=0
failed_total=0

# run NAME BUILD_DIR CMAKE_OPTIONS...: configures, builds and runs ctest; records the result for the summary.
run() {
  local name=$1 dir=$2
  shift 2
  local log="$LOGS/$name.log" status=0
  echo "== $name: build ($dir)"
  if ! { cmake -S . -B "$dir" -G Ninja "$@" && cmake --build "$dir" --parallel "$JOBS"; }; then
    names+=("$name")
    results+=("build failed")
    failed_total=$((failed_total + 1))
    return 0
  fi
  echo "== $name: tests"
  ctest --test-dir "$dir" --output-on-failure --parallel "$JOBS" 2>&1 | tee "$log" || status=$?
  local line passed=0 failed=0 total=0
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)
  if [ -n "$line" ]; then
    failed=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$line")
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    passed=$((total - failed))
  fi
  if [ "$status" -ne 0 ] && [ "$failed" -eq 0 ]; then
    # ctest itself failed (no tests found, a crash of ctest): counted as one failure.
    failed=1
  fi
  local failing
  failing=$(sed -n '/^The following tests FAILED:/,/^Errors while running/p' "$log" |
    sed -nE 's/^[[:space:]]*[0-9]+ - ([^ ]+) .*/\1/p' | paste -sd ' ' -)
  names+=("$name")
  results+=("$passed passed, $failed failed${failing:+ ($failing)}")
  passed_total=$((passed_total + passed))
  failed_total=$((failed_total + failed))
}

run sanitizers "${VULD_TEST_BUILD_DIR:-build-test}" \
  -DCMAKE_BUILD_TYPE=Debug -DVULD_SANITIZE=ON -DVULD_WERROR=ON
# The threaded parts (sockets, downloads, the picture loader) once more under ThreadSanitizer.
run threads "${VULD_TSAN_BUILD_DIR:-build-tsan}" \
  -DCMAKE_BUILD_TYPE=Debug -DVULD_TSAN=ON -DVULD_WERROR=ON -DVULD_BUILD_BENCH=OFF

echo
echo "== Summary (ctest entries)"
for i in "${!names[@]}"; do
  echo "${names[$i]}: ${results[$i]}"
done
echo "total: $passed_total passed, $failed_total failed"
[ "$failed_total" -eq 0 ]
