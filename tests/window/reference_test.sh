#!/usr/bin/env bash
# maskedit --reference PICTURE in a real window: the picture shows, dimmed, in the empty cells and
# never in the menu or its shadow; Ctrl+R shows it full and then hides it without ending the
# editor; a picture that cannot be read is told and the editor starts without it.
# Usage: reference_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
mkdir -p "$2"

# A flat 8 by 6 RGB picture of (200, 100, 50).
picture="$2/reference_picture.png"
python3 - "$picture" <<'PYTHON'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
rows = b"".join(b"\0" + bytes([200, 100, 50]) * 8 for _ in range(6))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 6, 8, 2, 0, 0, 0)) +
       chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
open(sys.argv[1], "wb").write(png)
PYTHON

# Palette colours only, one a line, as RRGGBB.
palette="000000 0000aa 00aa00 00aaaa aa0000 aa00aa aa5500 aaaaaa 555555 5555ff 55ff55 55ffff ff5555 ff55ff ffff55 ffffff"
only_palette() {
  local colour
  for colour in $(window_pixels "$1" "$2" "$3"); do
    [[ " $palette " == *" $colour "* ]] || return 1
  done
}

start_xvfb 1024x768
start_editor "$binary" "$2/reference" --reference "$picture"
xdotool mousemove --window "$EDITOR_WINDOW" 600 440

# Dimmed by 60 %: (80, 40, 20) inside the cells, the grid lines dark grey over it.
expect_pixel 55 55 502814 "an empty cell's inside"
expect_pixel 301 209 502814 "another cell's inside"
expect_pixel 50 55 555555 "a grid line"
expect_pixel 55 465 000000 "below the grid"

# The menu, opened by a person's press, and its shadow show no picture.
xdotool mousemove --window "$EDITOR_WINDOW" 100 50
sleep 0.1
xdotool mousedown 3
sleep 0.12
xdotool mouseup 3
expect_pixel 243 145 aaaaaa "menu open"
# The panel covers 100..250 by 50..350, its shadow 102..254 by 52..354.
for y in 52 60 100 200 299 300 350 351 354; do
  left=$((y > 350 ? 102 : 100))
  retry 5 only_palette "$left" "$y" $((255 - left)) ||
    fail "menu row $y shows the picture: $(window_pixels "$left" "$y" $((255 - left)) | sort -u | paste -sd ' ')"
done
expect_pixel 255 105 502814 "the cell right of the shadow"
expect_pixel 101 352 502814 "the cell left of the shadow's bottom"
expect_pixel 253 150 000000 "the menu's shadow"
expect_pixel 55 55 502814 "a cell beside the menu"
# A click beside the menu closes it; the cells under it show the picture again.
click_held 0.12 400 420
expect_pixel 151 151 502814 "a cell where the menu was"

# Ctrl+R: full, then hidden; the editor goes on.
xdotool key ctrl+r
expect_pixel 55 55 c86432 "the picture at full brightness"
xdotool key ctrl+r
expect_pixel 55 55 000000 "the picture hidden"
expect_pixel 50 55 555555 "a grid line, hidden picture"
xdotool key ctrl+r
expect_pixel 55 55 502814 "the picture dimmed again"
kill -0 "$EDITOR_PID" 2>/dev/null || fail "Ctrl+R ended the editor"
xdotool key q
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "exit code $EDITOR_STATUS"

# A picture that cannot be read: a line on standard error, then the editor as without one.
start_editor "$binary" "$2/reference_missing" --reference "$2/no_such_picture.png"
xdotool mousemove --window "$EDITOR_WINDOW" 600 440
expect_pixel 55 55 000000 "an empty cell without a picture"
xdotool key q
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "exit code $EDITOR_STATUS without the picture"
expected="maskedit: cannot show the reference picture $2/no_such_picture.png: cannot open the file; going on without it"
grep -qxF "$expected" "$2/reference_missing.stderr" ||
  fail "standard error was: $(cat "$2/reference_missing.stderr")"
echo "PASS"
