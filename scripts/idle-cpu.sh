#!/usr/bin/env bash
# Measures how much of a core the Release program uses while it sits idle on the login screen.
#
#   scripts/idle-cpu.sh [headless|window|both] [seconds]
#
# Starts the program (headless, and/or in a window under Xvfb when Xvfb is installed), lets it settle
# for VULD_IDLE_SETTLE seconds (default 5), then reads its CPU time (utime + stime of /proc/<pid>/stat,
# all threads) over the given number of seconds (default 20) and prints it as a percentage of one core.
# Builds the Release program into VULD_BUILD_DIR (default build-rel) first.
set -euo pipefail
cd "$(dirname "$0")/.."

MODE=${1:-both}
SECONDS_IDLE=${2:-20}
SETTLE=${VULD_IDLE_SETTLE:-5}
BUILD_DIR=${VULD_BUILD_DIR:-build-rel}
case "$MODE" in
  headless|window|both) ;;
  *) echo "usage: $0 [headless|window|both] [seconds]" >&2; exit 1 ;;
esac

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVULD_BUILD_BENCH=OFF > /dev/null
cmake --build "$BUILD_DIR" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-4}" --target vuld > /dev/null
PROGRAM=$(cd "$BUILD_DIR" && pwd)/host/vuld

TICKS=$(getconf CLK_TCK)
WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

# utime + stime of a process in clock ticks; the name field may hold spaces, so cut after its ')'.
cpu_ticks() {
  local stat
  stat=$(cat "/proc/$1/stat") || return 1
  stat=${stat##*) }
  # shellcheck disable=SC2086
  set -- $stat
  echo $(( ${12} + ${13} ))
}

now_ns() { date +%s%N; }

# measure LABEL PID: prints the share of a core the process used over SECONDS_IDLE after SETTLE.
measure() {
  local label=$1 pid=$2
  sleep "$SETTLE"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "$label: the program stopped early (log: see below)" >&2
    cat "$WORK/$label.log" >&2
    return 1
  fi
  local t0 c0 t1 c1
  t0=$(now_ns); c0=$(cpu_ticks "$pid")
  sleep "$SECONDS_IDLE"
  t1=$(now_ns); c1=$(cpu_ticks "$pid")
  awk -v label="$label" -v c="$((c1 - c0))" -v hz="$TICKS" -v ns="$((t1 - t0))" \
    'BEGIN { printf "%s: %.2f %% of a core over %.1f s idle on the login screen\n", label, 100 * (c / hz) / (ns / 1e9), ns / 1e9 }'
}

run_headless() {
  mkdir -p "$WORK/headless"
  SDL_AUDIODRIVER=dummy "$PROGRAM" --headless --writable "$WORK/headless" > "$WORK/headless.log" 2>&1 &
  local pid=$!
  PIDS+=("$pid")
  measure headless "$pid"
  kill "$pid" 2>/dev/null || true
}

run_window() {
  if ! command -v Xvfb > /dev/null; then
    echo "window: skipped, Xvfb is not installed (apt-get install xvfb)"
    return 0
  fi
  local display=90
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp > "$WORK/xvfb.log" 2>&1 &
  local xvfb=$!
  PIDS+=("$xvfb")
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  mkdir -p "$WORK/window"
  DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$PROGRAM" --writable "$WORK/window" > "$WORK/window.log" 2>&1 &
  local pid=$!
  PIDS+=("$pid")
  measure window "$pid"
  kill "$pid" 2>/dev/null || true
}

case "$MODE" in
  headless) run_headless ;;
  window) run_window ;;
  both) run_headless; run_window ;;
esac
