#!/usr/bin/env bash
# Clicks far shorter than a person's (xdotool presses and releases at once) all reach the
# editor: ten right clicks each open the menu panel and ten left clicks each close it again.
# Usage: fast_click_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
mkdir -p "$2"

start_xvfb 1024x768
start_editor "$binary" "$2/fast_click"
expect_grid_row 5 5 1 0
# The panel opens with its corner at the pointer; (243, 195) lies on its face, clear of its
# texts and separators, and inside a black cell when the panel is closed.
xdotool mousemove --window "$EDITOR_WINDOW" 100 100
expect_pixel 243 195 000000 "grid before the clicks"
opened=0
closed=0
for round in 1 2 3 4 5 6 7 8 9 10; do
  xdotool click 3
  retry 3 pixel_is 243 195 aaaaaa && ((++opened))
  xdotool click 1
  retry 3 pixel_is 243 195 000000 && ((++closed))
done
echo "right clicks seen: $opened of 10, left clicks seen: $closed of 10"
((opened == 10 && closed == 10)) || fail "clicks were lost"

xdotool key q
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "exit code $EDITOR_STATUS"
echo "PASS"
