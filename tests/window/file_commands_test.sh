#!/usr/bin/env bash
# Save as, Load and the double-click in the real window, with a person's presses: Save as PPF
# writes the file, F2 writes it again and the editor goes on, a long typed name keeps its
# extension, a double-click in the file dialog loads a mask (9 of 10 double-clicks with presses
# and gaps of 50 to 150 ms, or better, and every one with gaps of 400 and 480 ms), a single click
# or two 700 ms apart do not, and Open loads the saved file back.
# Usage: file_commands_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$(realpath "$1")
mkdir -p "$2"
output=$(realpath "$2")
work="$XVFB_WORK_DIR/files"
mkdir -p "$work"
cd "$work" || fail "no work directory"

# A mask of 5 by 4 cells of raster 10: its grid has a line at x = 126, where the start-up grid
# has a cell; the start-up grid has one at x = 130.
printf 'PPF*\0\0\0\0\n\n\0\5\0\4' >a.ppf
head -c 20 /dev/zero >>a.ppf

# press BUTTON: a person's press, held 100 ms.
press() {
  xdotool mousedown "$1"
  sleep 0.1
  xdotool mouseup "$1"
}
at() {
  xdotool mousemove --window "$EDITOR_WINDOW" "$1" "$2"
  sleep 0.05
}
open_menu() {
  at 100 50
  press 3
  sleep 0.2
}
# The Load command's dialog, its corner at (200, 250).
open_dialog() {
  open_menu
  at 150 282
  press 1
  sleep 0.3
}
showing_small_mask() { pixel_is 126 5 555555 && pixel_is 130 5 000000; }
showing_start_up_mask() { pixel_is 130 5 555555 && pixel_is 126 5 000000; }

start_xvfb 1024x768
start_editor "$binary" "$output/file_commands"
expect_grid_row 5 5 1 0

# Save as, PPF (the question at (200, 250)), the file name box: win.
open_menu
at 150 257
press 1
sleep 0.3
at 325 295
press 1
sleep 0.3
for _ in 1 2 3 4 5 6 7 8; do xdotool key Delete; done
xdotool type win
xdotool key Return
retry 5 test -s win.ppf || fail "Save as wrote no win.ppf"
[[ "$(od -A n -t x1 -N 14 win.ppf | tr -d ' \n')" == "5050462a027601cc0a0a003f002e" ]] ||
  fail "win.ppf has the header $(od -A n -t x1 -N 14 win.ppf)"
(($(stat -c %s win.ppf) == 2912)) || fail "win.ppf is $(stat -c %s win.ppf) bytes"
rm win.ppf
at 300 300
xdotool key F2
retry 5 test -s win.ppf || fail "F2 wrote no win.ppf"
kill -0 "$EDITOR_PID" || fail "F2 ended the editor"
expect_grid_row 5 5 1 0

# Save as, PPF, with a name longer than the 12 characters a file name has, typed at a person's
# pace: the name part is cut to 8 and the extension kept.
open_menu
at 150 257
press 1
sleep 0.3
at 325 295
press 1
sleep 0.3
for _ in 1 2 3 4 5 6 7 8; do xdotool key Delete; done
xdotool type --delay 120 mymaskfile.ppf
xdotool key Return
retry 5 test -s mymaskfi.ppf || fail "Save as wrote no mymaskfi.ppf but: $(ls | tr "\n" " ")"
(($(stat -c %s mymaskfi.ppf) == 2912)) || fail "mymaskfi.ppf is $(stat -c %s mymaskfi.ppf) bytes"
rm mymaskfi.ppf
expect_grid_row 5 5 1 0

# Double-clicks on a.ppf (slot 1) and win.ppf (slot 2) in turn, each loading the other mask.
loaded=0
trials=0
for timing in "0.05 0.05 0.05" "0.15 0.15 0.15" "0.1 0.1 0.1" "0.15 0.05 0.08" "0.05 0.15 0.12" \
  "0.08 0.12 0.06" "0.12 0.08 0.15" "0.06 0.14 0.1" "0.14 0.06 0.07" "0.09 0.09 0.09"; do
  read -r first gap second <<<"$timing"
  if showing_start_up_mask; then slot_y=283 want=showing_small_mask; else slot_y=293 want=showing_start_up_mask; fi
  open_dialog
  at 220 "$slot_y"
  sleep 0.15
  xdotool mousedown 1
  sleep "$first"
  xdotool mouseup 1
  sleep "$gap"
  xdotool mousedown 1
  sleep "$second"
  xdotool mouseup 1
  ((++trials))
  retry 2 "$want" && ((++loaded))
  at 470 360
  press 1
  sleep 0.3
done
echo "double-clicks that loaded: $loaded of $trials"
((loaded >= 9)) || fail "double-clicks were missed"

# Slower double-clicks, as desktops take them: presses held 100 ms with gaps of 400 and 480 ms
# load; with a gap of 700 ms they are two single clicks. One xdotool run makes each gesture, so
# that no process start lengthens the gap.
for gap in 0.4 0.48 0.7; do
  if showing_start_up_mask; then slot_y=283 want=showing_small_mask; else slot_y=293 want=showing_start_up_mask; fi
  open_dialog
  at 220 "$slot_y"
  sleep 0.15
  xdotool mousedown 1 sleep 0.1 mouseup 1 sleep "$gap" mousedown 1 sleep 0.1 mouseup 1
  if [[ "$gap" == 0.7 ]]; then
    sleep 1
    "$want" && fail "two clicks $gap s apart loaded"
  else
    retry 2 "$want" || fail "a double-click with a gap of $gap s did not load"
  fi
  at 470 360
  press 1
  sleep 0.3
done

# A single click selects and loads nothing; Open then loads the selected file.
if showing_start_up_mask; then slot_y=283 want=showing_small_mask; else slot_y=293 want=showing_start_up_mask; fi
open_dialog
at 220 "$slot_y"
press 1
sleep 0.6
"$want" && fail "a single click loaded"
at 470 310
press 1
retry 5 "$want" || fail "Open did not load the selected file"

xdotool key q
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "exit code $EDITOR_STATUS"
echo "PASS"
