#!/usr/bin/env bash
# Measures the processor time the editor takes in its window under a virtual X server: first
# idle, then while the pointer sweeps over the window all the time, then while it sweeps with the
# left button held (a selection dragged, the grid lines redrawn at every new cell).
# Usage: bench/idle_cpu.sh [PATH_TO_MASKEDIT] [SECONDS] [SCREEN_SIZE]
# A screen of 1920x1080 shows the window at scale 2.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
binary="${1:-$here/../build/maskedit}"
seconds="${2:-5}"
screen_size="${3:-1024x768}"
source "$here/../tests/window/window_session.sh"

# Processor time of a process so far in clock ticks, user plus system; the fields are counted
# after the command name, which may hold spaces.
cpu_ticks() {
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# measure LABEL: prints the share of one core the editor used over the next $seconds seconds.
measure() {
  local before after
  before=$(cpu_ticks "$EDITOR_PID")
  sleep "$seconds"
  after=$(cpu_ticks "$EDITOR_PID")
  awk -v label="$1" -v ticks=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
    'BEGIN { printf "%-15s %5.2f %% of one core over %d s\n", label, 100 * ticks / (hz * s), s }'
}

log_dir="$(mktemp -d)"
start_xvfb "$screen_size"
start_editor "$binary" "$log_dir/editor"
# Start-up is not part of the measurement.
sleep 1
measure idle

sweep() {
  while :; do
    for x in $(seq 20 8 600); do
      xdotool mousemove --window "$EDITOR_WINDOW" "$x" $((x * 3 / 4))
      sleep 0.004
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
rm -rf "$log_dir"
