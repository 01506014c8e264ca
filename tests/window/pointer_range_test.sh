#!/usr/bin/env bash
# The pointer's range in the real window, with a person's presses: after Edit New Mask to 300 by
# 157 cells the grid ends at y = 314, yet the file dialog's Cancel button (y 351 to 369) is
# reached and cancels, where a pointer kept in the grid would press Open and load a.ppf over the
# new mask.
# Usage: pointer_range_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$(realpath "$1")
mkdir -p "$2"
output=$(realpath "$2")
work="$XVFB_WORK_DIR/range"
mkdir -p "$work"
cd "$work" || fail "no work directory"

# 5 by 4 cells of raster 10: no grid line at y = 314.
printf 'PPF*\0\0\0\0\n\n\0\5\0\4' >a.ppf
head -c 20 /dev/zero >>a.ppf

# press_at X Y BUTTON: the pointer there, and a person's press held 100 ms.
press_at() {
  xdotool mousemove --window "$EDITOR_WINDOW" "$1" "$2"
  sleep 0.1
  xdotool mousedown "$3"
  sleep 0.1
  xdotool mouseup "$3"
  sleep 0.3
}
# The bottom line of the 300 by 157 grid, with nothing under it.
showing_many_rows() { pixel_is 3 314 555555 && pixel_is 3 316 000000; }

start_xvfb 1024x768
start_editor "$binary" "$output/pointer_range"
expect_grid_row 5 5 1 0

# Edit New Mask (the menu at (100, 50)): rasters 2 and 2, sizes 600 and 314.
press_at 100 50 3
press_at 150 302 1
for entry in 2 2 600 314; do
  xdotool type "$entry"
  xdotool key Return
  sleep 0.3
done
retry 5 showing_many_rows || fail "Edit New Mask did not draw 300 by 157 cells"

# Load, then Cancel.
press_at 100 50 3
press_at 150 282 1
expect_pixel 470 300 ffffff "the file dialog's Open button"
press_at 470 360 1
sleep 0.5
showing_many_rows || fail "the press aimed at Cancel loaded a.ppf"
pixel_is 470 300 ffffff && fail "Cancel did not close the file dialog"
kill -0 "$EDITOR_PID" || fail "the editor ended"

xdotool key q
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "exit code $EDITOR_STATUS"
echo "PASS"
