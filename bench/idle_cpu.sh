#!/usr/bin/env bash
# Measures the processor time the editor takes in its window under a virtual X server: first
# idle, then while the pointer sweeps over the window all the time, then while it sweeps with the
# left button held (a selection dragged, the grid lines redrawn at every new cell).
# Usage: bench/idle_cpu.sh [PATH_TO_MASKEDIT] [SECONDS] [SCREEN_SIZE] [MOVES_PER_SECOND] [ARG...]
# A screen of 1920x1080 shows the window at scale 2; ARGs go to the editor (--reference PICTURE,
# say). The floor to compare with is build/bench/idle_window in place of the editor: a window
# that only waits for events.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
binary="${1:-$here/../build/maskedit}"
seconds="${2:-5}"
screen_size="${3:-1024x768}"
moves_per_second="${4:-79}"
editor_args=("${@:5}")
source "$here/../tests/window/window_session.sh"

# Processor time of a process's threads so far in nanoseconds, as the scheduler counts it (the
# clock-tick counts of /proc/PID/stat are too coarse for a process this quiet).
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d\n", sum }'
}

# Each pointer move of the sweep adds a line here, so that the rate of moves is known.
moves_file="$(mktemp)"
moves() {
  wc -l <"$moves_file"
}

# measure LABEL: prints the share of one core the editor used over the next $seconds seconds,
# and the pointer moves per second in that time.
measure() {
  local before after moves_before moves_after
  before=$(cpu_ns "$EDITOR_PID")
  moves_before=$(moves)
  sleep "$seconds"
  after=$(cpu_ns "$EDITOR_PID")
  moves_after=$(moves)
  awk -v label="$1" -v ns=$((after - before)) -v s="$seconds" \
    -v moved=$((moves_after - moves_before)) \
    'BEGIN { printf "%-15s %5.2f %% of one core over %d s, %d moves/s\n", label,
             100 * ns / (1e9 * s), s, moved / s }'
}

log_dir="$(mktemp -d)"
start_xvfb "$screen_size"
start_editor "$binary" "$log_dir/editor" "${editor_args[@]}"
# Start-up is not part of the measurement.
sleep 1
measure idle

# Moves the pointer at $moves_per_second, each move at its own time whatever xdotool took.
sweep() {
  local interval_us=$((1000000 / moves_per_second))
  local next_us=${EPOCHREALTIME/./}
  local now_us
  while :; do
    for x in $(seq 20 8 600); do
      xdotool mousemove --window "$EDITOR_WINDOW" "$x" $((x * 3 / 4))
      echo >>"$moves_file"
      next_us=$((next_us + interval_us))
      now_us=${EPOCHREALTIME/./}
      if ((next_us > now_us)); then
        sleep "$(printf '0.%06d' $((next_us - now_us)))"
      fi
    done
  done
}

sweep &
mover=$!
sleep 0.5
measure moving-pointer
kill "$mover"
wait "$mover" 2>/dev/null

xdotool mousemove --window "$EDITOR_WINDOW" 20 15 mousedown 1
sweep &
mover=$!
sleep 0.5
measure dragging
kill "$mover"
wait "$mover" 2>/dev/null
# The drag ends in Write mode, which asks nothing.
xdotool mouseup 1
sleep 0.2

xdotool mousemove --window "$EDITOR_WINDOW" 300 300 key q
wait_editor_exit 10
rm -rf "$log_dir" "$moves_file"
