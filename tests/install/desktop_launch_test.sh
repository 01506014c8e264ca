# A mask opened the way a file manager opens it (gio open, which follows the MIME type to its
# default application) starts the installed editor in a window on that mask; a key ends it.
# usage: desktop_launch_test.sh BUILD_DIR TEST_DIR
here=$(cd "$(dirname "$0")" && pwd)
source "$here/installed_tree.sh"
source "$here/../window/window_session.sh"
# The window session's clean-up reads the status of what it stops.
set +e
share=$prefix/share

update-mime-database "$share/mime" >mime.log 2>&1 || fail "update-mime-database fails"
update-desktop-database "$share/applications" || fail "update-desktop-database fails"
export XDG_DATA_DIRS=$share:/usr/share
export LSAN_OPTIONS="suppressions=$here/../window/lsan_suppressions.txt:print_suppressions=0"
write_fixture Mask.ppf

start_xvfb 1024x768
gio open Mask.ppf >launch.log 2>&1 || fail "gio open exits $?: $(cat launch.log)"
tries=0
until EDITOR_WINDOW="$(xdotool search --name "^$PROGRAM_TITLE\$" 2>/dev/null | head -n 1)" &&
  [[ -n $EDITOR_WINDOW ]]; do
  ((++tries > 200)) && fail "no window titled '$PROGRAM_TITLE'"
  sleep 0.05
done
EDITOR_PID=$(xdotool getwindowpid "$EDITOR_WINDOW")
read_window_geometry
[[ $(readlink "/proc/$EDITOR_PID/exe") == "$prefix/bin/maskedit" ]] ||
  fail "the window belongs to $(readlink "/proc/$EDITOR_PID/exe")"
arguments=$(tr '\0' ' ' <"/proc/$EDITOR_PID/cmdline")
[[ $arguments == *" $test_dir/Mask.ppf " ]] || fail "the editor was started as: $arguments"

# The mask's 4 by 3 cells fill the grid view: cell (0, 0) is object 1, blue, where the start-up
# grid has a black cell; cell (2, 0) is empty.
expect_pixel 85 85 0000aa "object 1's cell"
expect_pixel 400 85 000000 "the empty cell (2, 0)"

xdotool mousemove --window "$EDITOR_WINDOW" 300 300
xdotool key a
deadline=$((SECONDS + 10))
while [[ -e /proc/$EDITOR_PID ]] && ! grep -q '^State:.*Z' "/proc/$EDITOR_PID/status" 2>/dev/null; do
  ((SECONDS < deadline)) || fail "the editor did not end within 10 s"
  sleep 0.05
done
unset EDITOR_PID
finish
