#!/usr/bin/env bash
# On a 1920 by 1080 desktop the window opens at scale 2; resized, the picture keeps the largest
# whole-number scale that fits, centred on black, and the mouse maps back through the same
# transform, confined to the pointer's range.
# Usage: scaling_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
mkdir -p "$2"

start_xvfb 1920x1080
start_editor "$binary" "$2/scaling"
((WINDOW_W == 1280 && WINDOW_H == 960)) || fail "window is ${WINDOW_W}x$WINDOW_H, not 1280x960"
for y in 5 10 460; do
  expect_grid_row $((2 * y)) "$y" 2 0
  expect_grid_row $((2 * y + 1)) "$y" 2 0
done
xdotool mousemove --window "$EDITOR_WINDOW" 211 211
expect_pixel 210 210 ffffff "pointer at scale 2"
expect_pixel 211 211 ffffff "pointer at scale 2"
expect_pixel 209 209 000000 "pointer tip at scale 2"

# Window 1300 by 1000: scale 2, the picture 10 pixels in from the left and 20 from the top.
xdotool windowmove "$EDITOR_WINDOW" 0 0 windowsize "$EDITOR_WINDOW" 1300 1000
retry 5 eval 'read_window_geometry; ((WINDOW_W == 1300 && WINDOW_H == 1000))' ||
  fail "window did not take the new size"
expect_black_row 5
expect_black_row 19
expect_grid_row 30 5 2 10
expect_grid_row 41 10 2 10
expect_black_row 980
xdotool mousemove --window "$EDITOR_WINDOW" 220 230
expect_pixel 220 230 ffffff "pointer after resize"
expect_pixel 218 228 000000 "pointer tip after resize"
# On the border below and right of the grid the pointer stays at the end of its range (630, 460).
xdotool mousemove --window "$EDITOR_WINDOW" 1299 999
expect_pixel $((10 + 2 * 630)) $((20 + 2 * 460)) ffffff "pointer held at the end of its range"

# Window 700 by 500: back to scale 1, centred.
xdotool windowsize "$EDITOR_WINDOW" 700 500
retry 5 eval 'read_window_geometry; ((WINDOW_W == 700 && WINDOW_H == 500))' ||
  fail "window did not take the new size"
expect_grid_row 15 5 1 30
expect_grid_row 20 10 1 30
expect_black_row 5

xdotool mousemove --window "$EDITOR_WINDOW" 350 250 key q
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "exit code $EDITOR_STATUS"
echo "PASS"
