#!/usr/bin/env bash
# Without a sound device the message box's beep is silent and writes nothing to standard error,
# also for a user whose home cannot be written and who has no XDG_RUNTIME_DIR, where the sound
# server's library would report that it cannot make its settings directory.
# Usage: quiet_beep_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
mkdir -p "$2"

# beep_once NAME ENV_ARGS...: an editor run through env shows a message box with its beep and
# ends by a key, with nothing on standard error.
beep_once() {
  local log="$2/quiet_beep_$1"
  local name=$1
  shift 2
  start_editor env "$log" "$@" "$binary"
  expect_grid_row 5 5 1 0
  # The menu opens at (100, 50); with no block selected, "Object Number  >" answers with a
  # message box and its beep.
  xdotool mousemove --window "$EDITOR_WINDOW" 100 50
  xdotool mousedown 3
  sleep 0.1
  xdotool mouseup 3
  expect_pixel 243 195 aaaaaa "$name: the open menu"
  xdotool mousemove --window "$EDITOR_WINDOW" 150 162
  sleep 0.2
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  # The message box's face, below its text and beside its Ok button.
  expect_pixel 265 285 aaaaaa "$name: the message box"
  # The beep lasts half a second.
  sleep 1
  xdotool mousemove --window "$EDITOR_WINDOW" 395 265
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  expect_pixel 265 285 000000 "$name: the grid after the message"
  xdotool key q
  wait_editor_exit 10
  ((EDITOR_STATUS == 0)) || fail "$name: exit code $EDITOR_STATUS"
  [[ ! -s "$log.stderr" ]] || fail "$name: standard error was: $(head -c 2000 "$log.stderr")"
}

start_xvfb 1024x768
beep_once plain "$2"
# A path below /proc: no one, root included, can make a directory there.
beep_once unwritable_home "$2" -u XDG_RUNTIME_DIR HOME=/proc/no-home
echo "PASS"
