#!/usr/bin/env bash
# Measures the processor time the editor takes in its window under a virtual X server: first
# idle, then while the pointer sweeps over the window all the time.
# Usage: bench/idle_cpu.sh [PATH_TO_MASKEDIT] [SECONDS]
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
binary="${1:-$here/../build/maskedit}"
seconds="${2:-5}"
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
start_xvfb 1024x768
start_editor "$binary" "$log_dir/editor"
# Start-up is not part of the measurement.
sleep 1
measure idle

(
  while :; do
    for x in $(seq 20 8 600); do
      xdotool mousemove --window "$EDITOR_WINDOW" "$x" $((x * 3 / 4))
      sleep 0.004
    done
  done
) &
mover=$!
sleep 0.5
measure moving-pointer
kill "$mover"
wait "$mover" 2>/dev/null

xdotool mousemove --window "$EDITOR_WINDOW" 300 300 key q
wait_editor_exit 10
rm -rf "$log_dir"
