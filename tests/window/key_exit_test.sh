#!/usr/bin/env bash
# A key pressed in the main loop ends the editor through its shut-down: exit code 0 and the
# title lines on standard output, nothing else there.
# Usage: key_exit_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
mkdir -p "$2"

start_xvfb 1024x768
start_editor "$binary" "$2/key_exit"
expect_grid_row 5 5 1 0
# Keys go to the window under the pointer: no window manager gives it the focus.
xdotool mousemove --window "$EDITOR_WINDOW" 300 300
xdotool key a
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "exit code $EDITOR_STATUS"
expect_title_lines "$2/key_exit.stdout"
echo "PASS"
