#!/usr/bin/env bash
# Every way the desktop ends the editor goes through its shut-down: exit code 0, the title lines
# and nothing on standard error. A window manager's close request (in the main loop, with the
# menu open, with a message box open), the window destroyed by another program, and SIGTERM and
# SIGHUP (SIGINT is taken alike, but a script's background job ignores it). A recording that ends
# so replays to the same end.
# Usage: close_test.sh PATH_TO_MASKEDIT OUTPUT_DIR PATH_TO_MASKEDIT_REPLAY PATH_TO_SHOT_COLOURS
#        PATH_TO_CLOSE_REQUEST
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
out="$2/close"
replay=$3
close_request=$5
rm -rf "$out"
mkdir -p "$out"

# shut_down_after NAME ACTION...: a new editor, the state its ACTION leads to, then the end it
# brings; the editor must end through its shut-down.
shut_down_after() {
  local name=$1
  shift
  start_editor "$binary" "$out/$name"
  expect_grid_row 5 5 1 0
  "$@"
  wait_editor_exit 10
  ((EDITOR_STATUS == 0)) || fail "$name: exit code $EDITOR_STATUS: $(head -c 2000 "$out/$name.stderr")"
  expect_title_lines "$out/$name.stdout"
  [[ ! -s "$out/$name.stderr" ]] || fail "$name: standard error was: $(head -c 2000 "$out/$name.stderr")"
}

signal() {
  kill "-$1" "$EDITOR_PID"
}

request_close() {
  "$close_request" "$EDITOR_WINDOW" || fail "the close request was not sent"
}

destroy_window() {
  xdotool windowclose "$EDITOR_WINDOW"
}

# With no block selected, "Object Number  >" of the menu at (100, 50) answers with a message box.
open_message_box() {
  open_menu_at 100 50
  click_held 0.1 150 162
  expect_pixel 265 285 aaaaaa "the message box"
}

# The pointer keeps moving over the window while the window is destroyed.
destroy_while_moving() {
  local step
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$EDITOR_WINDOW" $((30 * step)) $((20 * step))
    sleep 0.02
  done
  xdotool mousemove --window "$EDITOR_WINDOW" 400 300 && destroy_window
}

start_xvfb 1024x768
shut_down_after term signal TERM
shut_down_after hup signal HUP
shut_down_after request request_close
shut_down_after request_in_menu eval 'open_menu_at 100 50 && request_close'
shut_down_after request_in_message eval 'open_message_box && request_close'
shut_down_after term_in_menu eval 'open_menu_at 100 50 && signal TERM'
shut_down_after destroyed destroy_window
shut_down_after destroyed_moving destroy_while_moving

# A recording of a session whose window was destroyed ends with its close, and replays to the
# same end: the shut-down's lines and exit code 0.
start_editor "$binary" "$out/recorded" --record "$out/recording.txt"
expect_grid_row 5 5 1 0
open_menu_at 100 50
destroy_window
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "recorded: exit code $EDITOR_STATUS"
grep -qx close "$out/recording.txt" || fail "the recording holds no close: $(cat "$out/recording.txt")"
"$replay" "$out/recording.txt" >"$out/replayed.stdout" 2>"$out/replayed.stderr"
status=$?
((status == 0)) || fail "the recording replays to exit code $status"
expect_title_lines "$out/replayed.stdout"
echo "PASS"
