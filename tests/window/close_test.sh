#!/usr/bin/env bash
# A request to quit (as a terminated or closed program gets it) ends the editor through its
# shut-down: exit code 0 and the title lines.
# Usage: close_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
mkdir -p "$2"

start_xvfb 1024x768
start_editor "$binary" "$2/close"
expect_grid_row 5 5 1 0
kill -TERM "$EDITOR_PID"
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "exit code $EDITOR_STATUS"
expect_title_lines "$2/close.stdout"
echo "PASS"
