#!/usr/bin/env bash
# The editor starts in a 640 by 480 window on a 1024 by 768 desktop and shows the start-up grid,
# with its own arrow pointer drawn at the mouse position over it; a key ends it.
# Usage: grid_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
mkdir -p "$2"

start_xvfb 1024x768
start_editor "$binary" "$2/grid"
((WINDOW_W == 640 && WINDOW_H == 480)) || fail "window is ${WINDOW_W}x$WINDOW_H, not 640x480"

# The pointer's hot spot is one pixel below and right of the arrow's black tip.
xdotool mousemove --window "$EDITOR_WINDOW" 605 405
expect_pixel 605 405 ffffff "pointer hot spot"
expect_pixel 604 404 000000 "pointer tip"
expect_pixel 606 406 ffffff "pointer head"

for y in 0 1 5 9 10 100 237 398 455 459 460 461 470 479; do
  expect_grid_row "$y" "$y" 1 0
done

# The pointer is laid over the picture, not drawn into it: where it was, the grid shows again.
xdotool mousemove --window "$EDITOR_WINDOW" 55 55
expect_pixel 55 55 ffffff "moved pointer"
for y in 404 405 410 419; do
  expect_grid_row "$y" "$y" 1 0
done

xdotool key q
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "exit code $EDITOR_STATUS"
echo "PASS"
