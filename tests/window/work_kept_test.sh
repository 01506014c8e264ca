#!/usr/bin/env bash
# The user's work is kept in the real window, with a person's timings: Ctrl+Z and Ctrl+Y undo and
# redo without ending the editor; a key, SIGTERM, SIGHUP in a window and Exit Program with unsaved
# work each leave a recovery copy that --recover opens; kill -9 ten seconds after a change leaves
# the copy the refresh wrote; a lost display connection, which ends the process in the window
# library, keeps the work on the way out.
# Usage: work_kept_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
out=$2
mkdir -p "$out"
rm -rf "$out/work_kept_state" "$out/work_kept_home"
export XDG_STATE_HOME="$out/work_kept_state"
export HOME="$out/work_kept_home"
copies="$XDG_STATE_HOME/maskedit"
hold=0.15
menu_x=150
number_item=212
exit_item=377

# press_key KEYS: a key held as a person holds it.
press_key() {
  xdotool keydown "$1"
  sleep 0.12
  xdotool keyup "$1"
}

copy_count() {
  find "$copies" -maxdepth 1 -name '*.rec' 2>/dev/null | wc -l
}

copies_are() {
  (($(copy_count) == $1))
}

# number_block: object 1 in columns 2 to 5 of rows 2 to 5, with the number the box offers.
number_block() {
  drag_held 25 25 65 65
  open_menu_at 100 100
  click_held $hold $menu_x $number_item
  expect_pixel 160 180 aaaaaa "number box"
  press_key Return
  expect_pixel 35 35 0000aa "numbered cell"
}

# expect_kept RUN: the editor ended with exit code 0, the title lines alone on standard output
# and the copy named on standard error.
expect_kept() {
  wait_editor_exit 10
  ((EDITOR_STATUS == 0)) || fail "$1: exit code $EDITOR_STATUS"
  expect_title_lines "$out/$1.stdout"
  grep -qE "^maskedit: unsaved work kept in $copies/[0-9]{8}-[0-9]{6}-[0-9]+\\.rec; maskedit --recover opens it\$" \
    "$out/$1.stderr" || fail "$1: standard error was: $(cat "$out/$1.stderr")"
}

start_xvfb 1024x768
start_editor "$binary" "$out/work_kept_undo"
expect_grid_row 5 5 1 0
number_block
xdotool mousemove --window "$EDITOR_WINDOW" 300 300
press_key ctrl+z
expect_pixel 35 35 000000 "cell after Ctrl+Z"
stays 35 35 000000 "cell after Ctrl+Z"
kill -0 "$EDITOR_PID" || fail "Ctrl+Z ended the editor"
press_key ctrl+y
expect_pixel 35 35 0000aa "cell after Ctrl+Y"
press_key ctrl+z
press_key ctrl+z
expect_pixel 35 35 000000 "cell after two Ctrl+Z"
press_key ctrl+y
expect_pixel 35 35 0000aa "cell redone"
(($(copy_count) == 0)) || fail "a copy was written before the refresh was due"
press_key q
expect_kept work_kept_undo
(($(copy_count) == 1)) || fail "$(copy_count) copies after a key"

# --recover opens it; the recovered work is unsaved, so a close request keeps it again.
start_editor "$binary" "$out/work_kept_recover" --recover
expect_pixel 35 35 0000aa "recovered cell"
kill -TERM "$EDITOR_PID"
expect_kept work_kept_recover
(($(copy_count) == 2)) || fail "$(copy_count) copies after a close request"

# SIGHUP, as a closed terminal sends it, with the name list open.
start_editor "$binary" "$out/work_kept_hangup"
number_block
open_menu_at 100 100
click_held $hold $menu_x 203
expect_pixel 415 225 aaaaaa "name list"
kill -HUP "$EDITOR_PID"
expect_kept work_kept_hangup
(($(copy_count) == 3)) || fail "$(copy_count) copies after SIGHUP"

# Exit Program with unsaved work.
start_editor "$binary" "$out/work_kept_exit"
number_block
open_menu_at 100 100
click_held $hold $menu_x $exit_item
expect_kept work_kept_exit
(($(copy_count) == 4)) || fail "$(copy_count) copies after Exit Program"

# kill -9 after the refresh: the copy holds the change.
start_editor "$binary" "$out/work_kept_killed"
number_block
changed=$SECONDS
retry 15 copies_are 5 || fail "no copy 15 s after a change"
# Ten seconds, and up to two more for the whole-second clock and a loaded machine; the replay
# pins the exact time.
((SECONDS - changed <= 12)) || fail "the copy came $((SECONDS - changed)) s after the change"
kill -KILL "$EDITOR_PID"
wait "$EDITOR_PID" 2>/dev/null
newest=$(ls -t "$copies"/*.rec | head -n 1)
grep -q '^row 2 000001010101$' "$newest" || fail "the copy lacks the cells: $(cat "$newest")"
[[ ! -e "$PWD/.local" && ! -e "$HOME/.local" ]] || fail "a copy went outside XDG_STATE_HOME"

# The display connection lost: the window library ends the process, the work is kept first.
start_editor "$binary" "$out/work_kept_display_lost"
number_block
kill -KILL "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null
XVFB_PID=""
wait_editor_exit 10
grep -qE "^maskedit: unsaved work kept in $copies/[0-9]{8}-[0-9]{6}-[0-9]+\.rec; maskedit --recover opens it\$" \
  "$out/work_kept_display_lost.stderr" ||
  fail "display lost: standard error was: $(cat "$out/work_kept_display_lost.stderr")"
(($(copy_count) == 6)) || fail "$(copy_count) copies after the display was lost"
newest=$(ls -t "$copies"/*.rec | head -n 1)
grep -q '^row 2 000001010101$' "$newest" || fail "the copy lacks the cells: $(cat "$newest")"
echo "PASS"
