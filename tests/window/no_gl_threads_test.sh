#!/usr/bin/env bash
# The window surface is presented without an OpenGL renderer: on a machine without a GPU that
# renderer runs on a software rasteriser, a pool of threads (llvmpipe-0, ...) that costs far more
# than the presents themselves. Guards the framebuffer-acceleration hint the host sets.
# Usage: no_gl_threads_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
mkdir -p "$2"

# The program itself, and room for an audio thread where there is a sound card.
max_threads=3

start_xvfb 1024x768
start_editor "$binary" "$2/no_gl_threads"
# Drawn and presented: the window surface exists.
expect_grid_row 5 5 1 0
xdotool mousemove --window "$EDITOR_WINDOW" 300 300
sleep 0.5
names="$(cat /proc/"$EDITOR_PID"/task/*/comm)"
count=$(wc -l <<<"$names")
if grep -Eq 'llvmpipe|softpipe|swrast|gallium|:disk\$' <<<"$names" || ((count > max_threads)); then
  fail "$count threads: $(tr '\n' ' ' <<<"$names")"
fi
xdotool key q
wait_editor_exit 10
((EDITOR_STATUS == 0)) || fail "exit code $EDITOR_STATUS"
echo "PASS"
