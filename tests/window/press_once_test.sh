#!/usr/bin/env bash
# A person's click acts once in the real window: pressed for 100 or 200 ms, or as an automation
# tool's instant click, a menu choice, an answer (erase, drop) or an Ok (message, number box, the
# four boxes of a new mask) closes its window and nothing follows: no question for a block nobody
# dragged, no question asked again, no second box, no menu opened again. Keys typed in a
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
unfix_item=162
edit_new_mask_item=352
exit_item=377
# Pixels on window faces that are black in the grid (inside cells, off the grid lines).
question_face="545 265"
menu_face="243 195"
number_box_face="273 197"
structure_face="445 315"
message_face="495 335"
drop_face="445 215"

choose_item() {
  open_menu_at 100 100
  click_held "$1" $menu_x "$2"
  expect_pixel $menu_face 000000 "menu closed after choosing the item at row $2"
}

start_xvfb 1024x768
for hold in 0 0.1 0.2; do
  start_editor "$binary" "$2/press_once_$hold"
  expect_grid_row 5 5 1 0

  # Choosing Erase Mode asks nothing; a drag then asks once, and No is not asked again.
  choose_item "$hold" $erase_item
  stays $question_face 000000 "hold $hold: Erase Mode chosen"
  drag_held 25 25 65 65
  expect_pixel $question_face aaaaaa "hold $hold: erase question"
  # Enter typed while the question is open is not read there, and not by the grid later.
  xdotool key Return
  click_held "$hold" 425 245
  expect_pixel $question_face 000000 "hold $hold: question answered No"
  stays $question_face 000000 "hold $hold: after No"

  # Cancel says "Set Write Mode", whose Ok closes it once.
  drag_held 25 25 65 65
  expect_pixel $question_face aaaaaa "hold $hold: erase question again"
  click_held "$hold" 495 245
  expect_pixel $message_face aaaaaa "hold $hold: Set Write Mode"
  # The message box reads the mouse only after its half-second beep, as a person reads it.
  sleep 0.6
  click_held "$hold" 345 315
  expect_pixel $message_face 000000 "hold $hold: message closed"
  stays $question_face 000000 "hold $hold: after the message"

  # In Write mode a selected block is numbered through the box's Ok button.
  choose_item "$hold" $write_item
  drag_held 25 25 65 65
  open_menu_at 100 100
  click_held "$hold" $menu_x $number_item
  expect_pixel $number_box_face aaaaaa "hold $hold: number box"
  click_held "$hold" 160 180
  expect_pixel $number_box_face 000000 "hold $hold: number box closed"
  expect_pixel 35 35 0000aa "hold $hold: numbered cell"
  stays $number_box_face 000000 "hold $hold: after the number box"

  # The numbered block lifted and dropped three times: copied to the cell (30, 30), kept where it
  # was by Cancel, moved to (30, 40) by Replac; each drop asks once.
  choose_item "$hold" $unfix_item
  for drop in "300 300 255 285 285" "400 300 395 385 285" "300 400 325 285 385"; do
    read -r drop_x drop_y answer_x cell_x cell_y <<<"$drop"
    drag_held 25 25 65 65
    sleep 0.3
    click_held "$hold" "$drop_x" "$drop_y"
    expect_pixel $drop_face aaaaaa "hold $hold: drop question at ($drop_x, $drop_y)"
    click_held "$hold" "$answer_x" 195
    expect_pixel $drop_face 000000 "hold $hold: drop answered at $answer_x"
    stays $drop_face 000000 "hold $hold: after the drop at ($drop_x, $drop_y)"
  done
  expect_pixel 285 285 0000aa "hold $hold: copied cells"
  pixel_is 385 285 000000 || fail "hold $hold: a cancelled drop wrote cells"
  expect_pixel 285 385 0000aa "hold $hold: moved cells"
  pixel_is 35 35 000000 || fail "hold $hold: Replac kept its source"

  # Erase Ok empties the block and asks nothing more.
  choose_item "$hold" $erase_item
  drag_held 275 275 325 325
  expect_pixel $question_face aaaaaa "hold $hold: erase question for the copy"
  click_held "$hold" 355 245
  expect_pixel 285 285 000000 "hold $hold: erased cells"
  stays $question_face 000000 "hold $hold: after Ok"

  # Edit New Mask's four boxes, each closed by its Ok button, give 47 rows: a line at row 470.
  open_menu_at 100 100
  click_held "$hold" $menu_x $edit_new_mask_item
  for ok in "160 165" "165 215" "175 265" "180 315"; do
    click_held "$hold" $ok
    sleep 0.3
  done
  expect_pixel 5 470 555555 "hold $hold: the new mask's last line"
  stays 253 177 000000 "hold $hold: after the last box"

  # A left click beside the open menu closes it, and nothing follows.
  open_menu_at 100 100
  click_held "$hold" 400 400
  expect_pixel $menu_face 000000 "hold $hold: menu closed by a click"
  stays $question_face 000000 "hold $hold: after closing the menu"

  # Save's shortcuts ask for the structure while no destination is remembered; cancelled, the
  # editor goes on.
  for shortcut in F2 ctrl+s; do
    xdotool key $shortcut
    expect_pixel $structure_face aaaaaa "hold $hold: $shortcut asks for the structure"
    click_held "$hold" 395 295
    expect_pixel $structure_face 000000 "hold $hold: $shortcut cancelled"
  done
  kill -0 "$EDITOR_PID" 2>/dev/null || fail "hold $hold: F2 or Ctrl+S ended the editor"

  # Exit Program ends it at the first click.
  open_menu_at 100 100
  click_held "$hold" $menu_x $exit_item
  wait_editor_exit 10
  ((EDITOR_STATUS == 0)) || fail "hold $hold: exit code $EDITOR_STATUS"
  expect_title_lines "$2/press_once_$hold.stdout"
done
echo "PASS"
