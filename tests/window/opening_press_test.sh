#!/usr/bin/env bash
# In the real window, a press made over a button of the window it opens, held as a person holds
# it or as an automation tool's instant click, is not taken by that window: the file dialog, the
# structure question, the message box and the true-size view stay open, and a fresh click then
# acts.
# Usage: opening_press_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
out="$2/opening_press"
rm -rf "$out"
mkdir -p "$out"
# The dialog lists the editor's current directory: one mask of 2 by 2 cells of 10 there.
cd "$out" || fail "no directory for the editor"
printf 'PPF*\000\024\000\024\012\012\000\002\000\002\000\000\000\000' >a.ppf

# Pixels on the faces of the windows, black in the start-up grid.
dialog_face="515 445"
question_face="445 315"
message_face="545 285"
# On the true-size view's first green line, black in the grid.
true_view_line="5 105"

start_xvfb 1024x768
for hold in 0 0.1 0.2; do
  start_editor "$binary" "$out/editor_$hold"
  expect_grid_row 5 5 1 0

  # Save as in the menu at (300, 85) lies over the structure question's Cancel.
  open_menu_at 300 85
  click_held "$hold" 395 295
  expect_pixel $question_face aaaaaa "hold $hold: structure question"
  stays $question_face aaaaaa "hold $hold: the question after the press that opened it"
  click_held 0.1 395 295
  expect_pixel $question_face 000000 "hold $hold: question cancelled"

  # Object Number with nothing selected, in the menu at (345, 150): the message's Ok is under
  # the item; a press held past the beep too.
  for message_hold in "$hold" 0.8; do
    open_menu_at 345 150
    click_held "$message_hold" 395 265
    expect_pixel $message_face aaaaaa "hold $message_hold: message"
    stays $message_face aaaaaa "hold $message_hold: the message after the press that opened it"
    click_held 0.1 395 265
    expect_pixel $message_face 000000 "hold $message_hold: message closed"
  done

  # True View pressed for longer than its notice: the view stays until a fresh click.
  open_menu_at 100 50
  click_held 2.5 150 222
  expect_pixel $true_view_line 00aa00 "hold 2.5: true-size view"
  stays $true_view_line 00aa00 "hold 2.5: the view after the press that opened it"
  click_held "$hold" 150 222
  expect_pixel $true_view_line 000000 "hold $hold: the view ended by a fresh click"

  # Load in the menu at (400, 80) lies over the dialog's Open; the fresh click loads a.ppf,
  # whose two columns leave no grid line at x 10.
  open_menu_at 400 80
  click_held "$hold" 470 310
  expect_pixel $dialog_face aaaaaa "hold $hold: file dialog"
  stays $dialog_face aaaaaa "hold $hold: the dialog after the press that opened it"
  expect_pixel 10 5 555555 "hold $hold: nothing loaded yet"
  click_held 0.1 470 310
  expect_pixel $dialog_face 000000 "hold $hold: dialog closed"
  expect_pixel 10 5 000000 "hold $hold: a.ppf loaded"

  xdotool key q
  wait_editor_exit 10
  ((EDITOR_STATUS == 0)) || fail "hold $hold: exit code $EDITOR_STATUS"
done
echo "PASS"
