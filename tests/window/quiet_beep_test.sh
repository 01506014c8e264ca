#!/usr/bin/env bash
# Without a sound device the message box's beep is silent and writes nothing to standard error.
# Usage: quiet_beep_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
mkdir -p "$2"

start_xvfb 1024x768
start_editor "$binary" "$2/quiet_beep"
expect_grid_row 5 5 1 0
# The menu opens at (100, 50); with no block selected, "Object Number  >" answers with a message
# box and its beep.
xdotool mousemove --window "$EDITOR_WINDOW" 100 50
xdotool mousedown 3
sleep 0.1
xdotool mouseup 3
expect_pixel 243 195 aaaaaa "the open menu"
xdotool mousemove --window "$EDITOR_WINDOW" 150 162
sleep 0.2
xdotool mousedown 1
sleep 0.1
xdotool mouseup 1
# The message box's face, below its text and beside its Ok button.
expect_pixel 265 285 aaaaaa "the message box"
# The beep lasts half a second.
sleep 1
xdotool mousemove --window "$EDITOR_WINDOW" 395 265
xdotool mousedown 1
sleep 0.1
xdotool mouseup 1
expect_pixel 265 285 000000 "the grid after the message"
xdotool key q
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "exit code $EDITOR_STATUS"
[[ ! -s "$2/quiet_beep.stderr" ]] || fail "standard error was: $(head -c 2000 "$2/quiet_beep.stderr")"
echo "PASS"
