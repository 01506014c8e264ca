#!/usr/bin/env bash
# Work done in the real window at a person's pace (presses of 80 to 150 ms, drags in steps of
# 100 ms, keys, a save, a new mask and a load by double-click in the file dialog) and recorded
# with --record plays back headless to the same end: the replay's
# shot equals the window's last picture pixel for pixel, its cells are those the work made, and
# the whole recording ends the editor as the key in the window did.
# Usage: recording_test.sh PATH_TO_MASKEDIT OUTPUT_DIR PATH_TO_MASKEDIT_REPLAY PATH_TO_SHOT_COLOURS
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
out="$2/recording"
replay=$3
shot_colours=$4
rm -rf "$out"
mkdir -p "$out"
recording="$out/recording.txt"

# The menu opens with its corner at (100, 100); its items' bands hold these rows.
menu_x=150
erase_item=152
unfix_item=162
number_item=212
save_as_item=307
load_item=332
edit_new_mask_item=352

# press_for HOLD BUTTON X Y: a press of BUTTON at (X, Y), held HOLD seconds.
press_for() {
  xdotool mousemove --window "$EDITOR_WINDOW" "$3" "$4"
  sleep 0.15
  xdotool mousedown "$2"
  sleep "$1"
  xdotool mouseup "$2"
  sleep 0.3
}

# A drag, and a pause for the editor to act on its release.
drag() {
  drag_held "$@"
  sleep 0.4
}

choose_item() {
  press_for 0.1 3 100 100
  press_for "$1" 1 $menu_x "$2"
}

# The editor works in a directory of its own, as the replays below do, so that both file
# dialogs list the same files.
window_dir="$out/window"
mkdir -p "$window_dir"
cd "$window_dir" || fail "no directory for the editor"

start_xvfb 1024x768
start_editor "$binary" "$out/editor" --record "$recording"
expect_grid_row 5 5 1 0

# Number the block of columns 2 to 5 and rows 2 to 5 with the 1 the box offers.
drag 25 25 65 65
press_for 0.12 3 100 100
press_for 0.08 1 $menu_x $number_item
xdotool key Return
sleep 0.5
# Erase its middle, columns and rows 3 and 4: Ok.
choose_item 0.15 $erase_item
drag 35 35 55 55
press_for 0.09 1 355 245
# Lift column 2 and drop it with its bottom cell on (20, 10): Copy.
choose_item 0.11 $unfix_item
drag 25 25 35 65
xdotool mousemove --window "$EDITOR_WINDOW" 150 80
sleep 0.1
xdotool mousemove --window "$EDITOR_WINDOW" 205 105
sleep 0.2
press_for 0.13 1 205 105
press_for 0.1 1 255 195
# Save as PPF under the name rec (the box offers Mask.ppf).
choose_item 0.1 $save_as_item
press_for 0.12 1 325 295
for _ in 1 2 3 4 5 6 7 8; do xdotool key Delete; done
xdotool type rec
xdotool key Return
sleep 0.5
[[ -f rec.ppf ]] || fail "Save as wrote no rec.ppf"
# A new mask with the values offered: 47 empty rows.
choose_item 0.1 $edit_new_mask_item
for _ in 1 2 3 4; do
  xdotool key Return
  sleep 0.3
done
expect_pixel 35 25 000000 "the new mask"
# Load: rec.ppf in the dialog's first slot, double-clicked as a person does; Cancel then leaves.
choose_item 0.1 $load_item
sleep 0.5
xdotool mousemove --window "$EDITOR_WINDOW" 240 283
sleep 0.15
xdotool mousedown 1
sleep 0.09
xdotool mouseup 1
sleep 0.1
xdotool mousedown 1
sleep 0.08
xdotool mouseup 1
sleep 1
press_for 0.1 1 475 360
expect_pixel 25 25 0000aa "the loaded mask"
xdotool mousemove --window "$EDITOR_WINDOW" 300 300
sleep 1

# The window's picture, as the replay writes a shot: 640 by 480 pixels, row after row.
for ((y = 0; y < 480; ++y)); do window_pixels 0 "$y" 640; done >"$out/window.txt"
xdotool key q
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "exit code $EDITOR_STATUS"
expect_title_lines "$out/editor.stdout"

# The recording names its format after the header line by which --record knows it.
[[ "$(sed -n 2p "$recording")" == "version 1" ]] || fail "the recording does not name its format"

# The recording holds the work: the presses and releases, the keys, and the moves between.
for line in "down left" "up left" "down right" "up right" "key Enter" "key q"; do
  grep -qx "$line" "$recording" || fail "no line '$line' in the recording"
done
[[ "$(tail -n 2 "$recording" | head -n 1)" == "key q" ]] || fail "the recording does not end with the key"

# Played to just before the key that ended it, the replay shows what the window showed.
run_dir="$out/run"
mkdir -p "$run_dir"
{
  sed '$d' "$recording" | sed '$d'
  printf 'wait 500\nshot %s\ndump %s\n' "$out/replay.png" "$out/replay_dump.txt"
} >"$out/until_key.txt"
(cd "$run_dir" && "$replay" "$out/until_key.txt" >"$out/until_key.stdout" 2>"$out/until_key.stderr")
replay_status=$?
((replay_status == 3)) || fail "replay to the key: exit code $replay_status: $(cat "$out/until_key.stderr")"
"$shot_colours" "$out/replay.png" >"$out/replay.txt" || fail "cannot read the replay's shot"
difference="$(paste -d ' ' "$out/window.txt" "$out/replay.txt" | awk '$1 != $2 {
  printf "pixel (%d, %d): window %s, replay %s", (NR - 1) % 640, int((NR - 1) / 640), $1, $2; exit }')"
[[ -z "$difference" ]] || fail "the replay's screen differs from the window's: $difference"

grep -q "^geometry 630 460 10 10" "$out/replay_dump.txt" || fail "the replay did not load the saved mask"
# The cells the work made, by an independent count: 1 in columns 2 to 5 of rows 2 to 5 but for
# the erased 3 and 4, and in column 20 of rows 7 to 10 for the copy.
awk '$1 == "row" {
  row = $2
  for (col = 0; col <= 300; ++col) {
    expected = 0
    if (col >= 2 && col <= 5 && row >= 2 && row <= 5 && !(col >= 3 && col <= 4 && row >= 3 && row <= 4)) expected = 1
    if (col == 20 && row >= 7 && row <= 10) expected = 1
    if ($(col + 3) != expected) { printf "cell (%d, %d) is %s, not %d\n", col, row, $(col + 3), expected; bad = 1; exit }
  }
  ++rows
} END { exit bad || rows != 201 }' "$out/replay_dump.txt" || fail "the replayed cells are not the work's"

# The whole recording ends the editor as the window did.
(cd "$run_dir" && "$replay" "$recording" >"$out/whole.stdout" 2>"$out/whole.stderr")
replay_status=$?
((replay_status == 0)) || fail "whole recording: exit code $replay_status: $(cat "$out/whole.stderr")"
expect_title_lines "$out/whole.stdout"
echo "PASS"
