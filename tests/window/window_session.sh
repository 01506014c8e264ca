# Shared by the window tests and the processor-time measurement: a private virtual X server
# whose screen is also a file (Xvfb -fbdir), so that pixels are read without a screenshot tool,
# and the editor running in it. Source this file; everything it starts is stopped on exit.

WINDOW_SESSION_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
XVFB_WORK_DIR="$(mktemp -d)"
TITLE_HEADER="$WINDOW_SESSION_DIR/../../src/commands/program_title.hpp"
PROGRAM_TITLE="$(sed -n 's/.*kProgramTitle = "\(.*\)";/\1/p' "$TITLE_HEADER")"
COPYRIGHT_LINE="$(sed -n 's/.*kCopyrightLine = "\(.*\)";/\1/p' "$TITLE_HEADER")"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

end_session() {
  if [[ -n "${EDITOR_PID:-}" ]] && kill -0 "$EDITOR_PID" 2>/dev/null; then
    kill -KILL "$EDITOR_PID" 2>/dev/null
    wait "$EDITOR_PID" 2>/dev/null
  fi
  if [[ -n "${XVFB_PID:-}" ]]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  rm -rf "$XVFB_WORK_DIR"
}
trap end_session EXIT

# start_xvfb [WIDTHxHEIGHT]: starts the server on a free display number (-displayfd picks one)
# and sets DISPLAY.
start_xvfb() {
  local size="${1:-1024x768}"
  local display_file="$XVFB_WORK_DIR/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -fbdir "$XVFB_WORK_DIR" -nolisten tcp \
    3>"$display_file" >"$XVFB_WORK_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local tries=0
  until [[ -s "$display_file" ]]; do
    if ((++tries > 200)) || ! kill -0 "$XVFB_PID" 2>/dev/null; then
      cat "$XVFB_WORK_DIR/xvfb.log" >&2
      fail "Xvfb did not start"
    fi
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$display_file")"
  XVFB_SCREEN_FILE="$XVFB_WORK_DIR/Xvfb_screen0"
  XWD_PIXELS_AT=""
}

# In a sanitizer build: what system libraries keep until the process ends is not reported.
EDITOR_LSAN_OPTIONS="suppressions=$WINDOW_SESSION_DIR/lsan_suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# start_editor BINARY LOG_PREFIX [ARGUMENT...]: runs the editor with its output in
# LOG_PREFIX.stdout and .stderr, waits for its window and sets EDITOR_PID, EDITOR_WINDOW and the
# window's geometry.
start_editor() {
  LSAN_OPTIONS="$EDITOR_LSAN_OPTIONS" "$1" "${@:3}" >"$2.stdout" 2>"$2.stderr" &
  EDITOR_PID=$!
  local tries=0
  until EDITOR_WINDOW="$(xdotool search --name "^$PROGRAM_TITLE\$" 2>/dev/null | head -n 1)" &&
    [[ -n "$EDITOR_WINDOW" ]]; do
    kill -0 "$EDITOR_PID" 2>/dev/null || fail "the editor ended without a window"
    ((++tries > 200)) && fail "no window titled '$PROGRAM_TITLE'"
    sleep 0.05
  done
  read_window_geometry
}

# Sets WINDOW_X, WINDOW_Y, WINDOW_W, WINDOW_H in root coordinates; no window manager runs, so
# the window's own position is where it shows.
read_window_geometry() {
  eval "$(xdotool getwindowgeometry --shell "$EDITOR_WINDOW")"
  WINDOW_X=$X
  WINDOW_Y=$Y
  WINDOW_W=$WIDTH
  WINDOW_H=$HEIGHT
}

# wait_editor_exit SECONDS: waits for the editor to end and sets EDITOR_STATUS.
wait_editor_exit() {
  local deadline=$((SECONDS + $1))
  while kill -0 "$EDITOR_PID" 2>/dev/null; do
    ((SECONDS >= deadline)) && fail "the editor did not end within $1 s"
    sleep 0.05
  done
  wait "$EDITOR_PID"
  EDITOR_STATUS=$?
}

# expect_title_lines FILE: the console lines of the shut-down, exactly.
expect_title_lines() {
  local expected
  expected="$(printf '\n%s\n          %s\n\n' "$PROGRAM_TITLE" "$COPYRIGHT_LINE")"
  [[ "$(cat "$1")" == "$expected" ]] || fail "console output was: $(cat -A "$1")"
}

# The screen file is an XWD image: a big-endian header of 32-bit fields, the window name, the
# colour map and then the pixels.
xwd_field() {
  od -A n -t u1 -j $(($1 * 4)) -N 4 "$XVFB_SCREEN_FILE" |
    awk '{ print ($1 * 16777216) + ($2 * 65536) + ($3 * 256) + $4 }'
}

read_screen_layout() {
  XWD_BYTES_PER_LINE=$(xwd_field 12)
  XWD_PIXELS_AT=$(($(xwd_field 0) + $(xwd_field 19) * 12))
  # Least significant byte first, 32 bits a pixel: blue, green, red, unused.
  (($(xwd_field 7) == 0 && $(xwd_field 11) == 32)) || fail "unexpected screen layout"
}

# window_pixels X Y COUNT: COUNT pixels of the window's row Y from X rightwards, as RRGGBB.
window_pixels() {
  [[ -n "$XWD_PIXELS_AT" ]] || read_screen_layout
  local at=$((XWD_PIXELS_AT + (WINDOW_Y + $2) * XWD_BYTES_PER_LINE + (WINDOW_X + $1) * 4))
  od -A n -v -t x1 -w4 -j "$at" -N $(($3 * 4)) "$XVFB_SCREEN_FILE" | awk '{ print $3 $2 $1 }'
}

# pixel_is X Y RRGGBB: whether the window pixel has that colour.
pixel_is() {
  [[ "$(window_pixels "$1" "$2" 1)" == "$3" ]]
}

# retry SECONDS COMMAND...: runs COMMAND until it succeeds, for at most SECONDS.
retry() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS >= deadline)) && return 1
    sleep 0.05
  done
}

# expected_grid_row SCREEN_Y SCALE OFFSET_X: the colours of one window row through screen row
# SCREEN_Y of the start-up grid (63 by 46 cells of 10 pixels, dark grey lines, black cells), for
# the whole window width, with the black border left and right of the picture.
expected_grid_row() {
  awk -v y="$1" -v scale="$2" -v offset="$3" -v width="$WINDOW_W" 'BEGIN {
    for (window_x = 0; window_x < width; ++window_x) {
      x = window_x - offset
      if (x < 0 || x >= 640 * scale) { print "000000"; continue }
      x = int(x / scale)
      line = (y % 10 == 0 && y <= 460 && x <= 630) || (y < 460 && x % 10 == 0 && x <= 630)
      print line ? "555555" : "000000"
    }
  }'
}

# row_matches WINDOW_Y EXPECTED_COMMAND...: whether the window row shows what the command
# prints; on a mismatch ROW_MISMATCH names the first differing pixel.
row_matches() {
  local window_y=$1
  shift
  ROW_MISMATCH="$(paste -d ' ' <(window_pixels 0 "$window_y" "$WINDOW_W") <("$@") |
    awk -v y="$window_y" '$1 != $2 { printf "(%d, %d) is %s, not %s", NR - 1, y, $1, $2; exit }')"
  [[ -z "$ROW_MISMATCH" ]]
}

# expect_grid_row WINDOW_Y SCREEN_Y SCALE OFFSET_X: fails unless the row shows the grid.
expect_grid_row() {
  retry 5 row_matches "$1" expected_grid_row "$2" "$3" "$4" ||
    fail "window row $1 (screen row $2) is not the grid: $ROW_MISMATCH"
}

black_row() {
  awk -v width="$WINDOW_W" 'BEGIN { for (x = 0; x < width; ++x) print "000000" }'
}

expect_black_row() {
  retry 5 row_matches "$1" black_row || fail "window row $1 is not black: $ROW_MISMATCH"
}

# expect_pixel X Y RRGGBB WHAT: fails unless the window pixel shows that colour within 5 s.
expect_pixel() {
  retry 5 pixel_is "$1" "$2" "$3" || fail "$4: pixel ($1, $2) is $(window_pixels "$1" "$2" 1), not $3"
}

# click_held HOLD X Y: a left click at window point (X, Y), the button held HOLD seconds as a
# person holds it; HOLD 0 is an automation tool's instant click.
click_held() {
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

# drag_held FROM_X FROM_Y TO_X TO_Y: the left button held from one window point to the other,
# moved there in four steps 100 ms apart, as a person drags.
drag_held() {
  xdotool mousemove --window "$EDITOR_WINDOW" "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  local step
  for step in 1 2 3 4; do
    sleep 0.1
    xdotool mousemove --window "$EDITOR_WINDOW" $(($1 + ($3 - $1) * step / 4)) \
      $(($2 + ($4 - $2) * step / 4))
  done
  sleep 0.2
  xdotool mouseup 1
}

# open_menu_at X Y: a right click there; the panel's corner lands on the pointer and (X + 143,
# Y + 95) on its face, clear of its texts.
open_menu_at() {
  xdotool mousemove --window "$EDITOR_WINDOW" "$1" "$2"
  sleep 0.1
  xdotool click 3
  expect_pixel $(($1 + 143)) $(($2 + 95)) aaaaaa "menu open at ($1, $2)"
}

# stays X Y RRGGBB WHAT: the pixel keeps that colour for the next 800 ms.
stays() {
  local round
  for round in 1 2 3 4 5 6 7 8; do
    pixel_is "$1" "$2" "$3" || fail "$4: pixel ($1, $2) became $(window_pixels "$1" "$2" 1)"
    sleep 0.1
  done
}
