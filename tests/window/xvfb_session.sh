# Shared by the window tests and the CPU measurement: a private virtual X server whose screen is
# also a file (Xvfb -fbdir), so that pixels are read without any screenshot tool.
# Source this file; it sets DISPLAY, XVFB_PID and XVFB_SCREEN_FILE and stops the server on exit.

XVFB_WORK_DIR="$(mktemp -d)"

stop_xvfb() {
  if [[ -n "${XVFB_PID:-}" ]]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
  fi
  rm -rf "$XVFB_WORK_DIR"
}

# start_xvfb [WIDTHxHEIGHT]: starts the server on a free display number (-displayfd picks one).
start_xvfb() {
  local size="${1:-1024x768}"
  local display_file="$XVFB_WORK_DIR/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -fbdir "$XVFB_WORK_DIR" -nolisten tcp \
    3>"$display_file" >"$XVFB_WORK_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  trap stop_xvfb EXIT
  local tries=0
  until [[ -s "$display_file" ]]; do
    if ((++tries > 100)) || ! kill -0 "$XVFB_PID" 2>/dev/null; then
      echo "Xvfb did not start:" >&2
      cat "$XVFB_WORK_DIR/xvfb.log" >&2
      return 1
    fi
    sleep 0.05
  done
  export DISPLAY=":$(head -n 1 "$display_file")"
  XVFB_SCREEN_FILE="$XVFB_WORK_DIR/Xvfb_screen0"
}

# wait_for_window NAME: prints the id of the first window with that name, waiting up to 10 s.
wait_for_window() {
  local id tries=0
  until id="$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1)" && [[ -n "$id" ]]; do
    ((++tries > 200)) && return 1
    sleep 0.05
  done
  echo "$id"
}

# window_origin ID: sets WINDOW_X, WINDOW_Y, WINDOW_W, WINDOW_H (root coordinates; no window
# manager runs, so the window's own position is where it shows).
window_origin() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  WINDOW_X=$X
  WINDOW_Y=$Y
  WINDOW_W=$WIDTH
  WINDOW_H=$HEIGHT
}

# The screen file is an XWD image: a big-endian header of 32-bit fields, the window name, the
# colour map and then the pixels.
xwd_field() {
  od -A n -t u1 -j $(($1 * 4)) -N 4 "$XVFB_SCREEN_FILE" |
    awk '{ print ($1 * 16777216) + ($2 * 65536) + ($3 * 256) + $4 }'
}

read_screen_layout() {
  local header_size colour_count
  header_size=$(xwd_field 0)
  colour_count=$(xwd_field 19)
  XWD_BYTES_PER_LINE=$(xwd_field 12)
  XWD_BYTES_PER_PIXEL=$(($(xwd_field 11) / 8))
  XWD_PIXELS_AT=$((header_size + colour_count * 12))
  if (($(xwd_field 7) != 0 || XWD_BYTES_PER_PIXEL != 4)); then
    echo "unexpected screen layout" >&2
    return 1
  fi
}

# root_pixels X Y COUNT: prints COUNT pixels of the root window from (X, Y) rightwards, as RRGGBB.
root_pixels() {
  [[ -n "${XWD_PIXELS_AT:-}" ]] || read_screen_layout || return 1
  od -A n -v -t x1 -w4 -j $((XWD_PIXELS_AT + $2 * XWD_BYTES_PER_LINE + $1 * 4)) -N $(($3 * 4)) \
    "$XVFB_SCREEN_FILE" | awk '{ print $3 $2 $1 }'
}

# window_pixels X Y COUNT: the same in the coordinates of the window last given to window_origin.
window_pixels() {
  root_pixels $((WINDOW_X + $1)) $((WINDOW_Y + $2)) "$3"
}

# retry SECONDS COMMAND...: runs COMMAND until it succeeds, for at most SECONDS.
retry() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS >= deadline)) && return 1
    sleep 0.1
  done
}
