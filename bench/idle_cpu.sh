#!/usr/bin/env bash
# Measures the processor time the editor takes in its window under a virtual X server: once idle,
# once while the pointer moves over the window all the time.
# Usage: bench/idle_cpu.sh [path-to-maskedit] [seconds]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
binary="${1:-$here/../build/maskedit}"
seconds="${2:-5}"
title="maskedit 1.0 - display mask editor"
source "$here/../tests/window/xvfb_session.sh"
start_xvfb

# Processor time of a process so far, in clock ticks (user plus system).
cpu_ticks() {
  # The command name may hold spaces; the fields after it are fixed.
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# measure LABEL PID: prints the share of one core the process used over the next $seconds s.
measure() {
  local before after ticks_per_second
  ticks_per_second=$(getconf CLK_TCK)
  before=$(cpu_ticks "$2")
  sleep "$seconds"
  after=$(cpu_ticks "$2")
  awk -v label="$1" -v ticks=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
    'BEGIN { printf "%-16s %5.2f %% of one core over %d s\n", label, 100 * ticks / (hz * s), s }'
}

"$binary" >/dev/null 2>&1 &
editor=$!
window=$(wait_for_window "$title")
# Let start-up settle before measuring.
sleep 1
measure idle "$editor"

window_origin "$window"
(
  # Sweeps the pointer across the window, one step a few milliseconds, until stopped.
  while :; do
    for x in $(seq 20 8 600); do
      xdotool mousemove --window "$window" "$x" $((x * 3 / 4))
      sleep 0.004
    done
  done
) &
mover=$!
sleep 0.5
measure moving-pointer "$editor"
kill "$mover"
wait "$mover" 2>/dev/null || true

xdotool key --window "$window" q 2>/dev/null || true
xdotool mousemove --window "$window" 300 300 key q
wait "$editor" || true
