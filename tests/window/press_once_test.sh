#!/usr/bin/env bash
# A person's click acts once in the real window: pressed for 100 or 200 ms, or as an automation
# tool's instant click, a menu choice, an answer or an Ok closes its window and nothing follows:
# no question for a block nobody dragged, no question asked again, no second box. Keys typed in a
# window do not end the editor; Save's shortcuts never do.
# Usage: press_once_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
mkdir -p "$2"

# The menu opens with its corner at (100, 100); its items' bands hold these rows.
menu_x=150
erase_item=152
write_item=142
number_item=212
exit_item=377
# Pixels on window faces that are black in the grid (inside cells, off the grid lines).
question_face="545 265"
menu_face="243 195"
number_box_face="273 197"
structure_face="445 315"

# click_for HOLD X Y: a left click at (X, Y) held HOLD seconds; "0" is an instant click.
click_for() {
  xdotool mousemove --window "$EDITOR_WINDOW" "$2" "$3"
  sleep 0.1
  if [[ "$1" == 0 ]]; then
    xdotool click 1
  else
    xdotool mousedown 1
    sleep "$1"
    xdotool mouseup 1
  fi
}

open_menu() {
  xdotool mousemove --window "$EDITOR_WINDOW" 100 100
  sleep 0.1
  xdotool click 3
  expect_pixel $menu_face aaaaaa "menu open"
}

choose_item() {
  open_menu
  click_for "$1" $menu_x "$2"
  expect_pixel $menu_face 000000 "menu closed after choosing the item at row $2"
}

# drag_block: the left button held from cell (2, 2) to cell (6, 6).
drag_block() {
  xdotool mousemove --window "$EDITOR_WINDOW" 25 25
  sleep 0.1
  xdotool mousedown 1
  for step in 35 45 55 65; do
    sleep 0.1
    xdotool mousemove --window "$EDITOR_WINDOW" "$step" "$step"
  done
  sleep 0.2
  xdotool mouseup 1
}

# stays PIXEL COLOUR WHAT: the pixel keeps the colour for the next 800 ms.
stays() {
  local round
  for round in 1 2 3 4 5 6 7 8; do
    pixel_is $1 $2 "$3" || fail "$4: pixel ($1, $2) became $(window_pixels $1 $2 1)"
    sleep 0.1
  done
}

start_xvfb 1024x768
for hold in 0 0.1 0.2; do
  start_editor "$binary" "$2/press_once_$hold"
  expect_grid_row 5 5 1 0

  # Choosing Erase Mode asks nothing; a drag then asks once, and No is not asked again.
  choose_item "$hold" $erase_item
  stays $question_face 000000 "hold $hold: Erase Mode chosen"
  drag_block
  expect_pixel $question_face aaaaaa "hold $hold: erase question"
  # Enter typed while the question is open is not read there, and not by the grid later.
  xdotool key Return
  click_for "$hold" 425 245
  expect_pixel $question_face 000000 "hold $hold: question answered No"
  stays $question_face 000000 "hold $hold: after No"

  # Back in Write mode a selected block is numbered through the box's Ok button.
  choose_item "$hold" $write_item
  drag_block
  open_menu
  click_for "$hold" $menu_x $number_item
  expect_pixel $number_box_face aaaaaa "hold $hold: number box"
  click_for "$hold" 160 180
  expect_pixel $number_box_face 000000 "hold $hold: number box closed"
  expect_pixel 35 35 0000aa "hold $hold: numbered cell"
  stays $number_box_face 000000 "hold $hold: after the number box"

  # Save's shortcuts ask for the structure while no destination is remembered; cancelled, the
  # editor goes on.
  for shortcut in F2 ctrl+s; do
    xdotool key $shortcut
    expect_pixel $structure_face aaaaaa "hold $hold: $shortcut asks for the structure"
    click_for "$hold" 395 295
    expect_pixel $structure_face 000000 "hold $hold: $shortcut cancelled"
  done
  kill -0 "$EDITOR_PID" 2>/dev/null || fail "hold $hold: F2 or Ctrl+S ended the editor"

  # Exit Program ends it at the first click.
  open_menu
  click_for "$hold" $menu_x $exit_item
  wait_editor_exit 10
  ((EDITOR_STATUS == 0)) || fail "hold $hold: exit code $EDITOR_STATUS"
  expect_title_lines "$2/press_once_$hold.stdout"
done
echo "PASS"
