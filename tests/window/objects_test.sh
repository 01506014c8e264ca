#!/usr/bin/env bash
# The object commands with a person's presses (150 ms) in the real window: a name given through
# the list and its label box, an object shown in yellow until the next click (not the click that
# chose it), and the true-size view left with a key that does not end the editor.
# Usage: objects_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
mkdir -p "$2"

hold=0.15
menu_x=150
number_item=212
name_item=203
show_item=252
true_view_item=276

start_xvfb 1024x768
start_editor "$binary" "$2/objects"
expect_grid_row 5 5 1 0

# Object 1 in columns 2 to 5 of rows 2 to 5.
drag_held 25 25 65 65
open_menu_at 100 100
click_held $hold $menu_x $number_item
expect_pixel 160 180 aaaaaa "number box"
xdotool key Return
expect_pixel 35 35 0000aa "numbered cell"

# The list at (100, 10): its first row is the object's placeholder; its label box at (200, 50).
open_menu_at 100 100
click_held $hold $menu_x $name_item
expect_pixel 415 225 aaaaaa "name list"
click_held $hold 200 42
expect_pixel 485 125 aaaaaa "label box"
stays 485 125 aaaaaa "label box after the click that opened it"
xdotool type abc
xdotool key Return
expect_pixel 415 225 aaaaaa "name list again"
stays 415 225 aaaaaa "name list after the label"
click_held $hold 381 70
expect_pixel 415 225 000000 "list closed by Ok"
expect_pixel 35 35 0000aa "cell after the list"

# Show Object: the list at (100, 100), the object in yellow until a click of its own.
open_menu_at 100 100
click_held $hold $menu_x $show_item
expect_pixel 415 315 aaaaaa "show list"
click_held $hold 200 132
expect_pixel 35 35 ffff55 "object shown"
stays 35 35 ffff55 "object after the click that chose it"
click_held $hold 400 400
expect_pixel 35 35 0000aa "highlight ended"

# True View: after its notice the mask at true size, until a key.
open_menu_at 100 100
click_held $hold $menu_x $true_view_item
sleep 2.5
pixel_is 35 35 0000aa && fail "the true-size view did not show"
xdotool key x
expect_pixel 35 35 0000aa "grid after the true-size view"
sleep 0.5
kill -0 "$EDITOR_PID" 2>/dev/null || fail "the key that left the true-size view ended the editor"

xdotool key q
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "exit code $EDITOR_STATUS"
echo "PASS"
