#!/usr/bin/env bash
# Without a usable display the editor reports that no graphics driver was found and ends with
# exit code 1, also where SDL would fall back to an invisible video driver. Standard error says
# why, in the editor's own lines only; a display that is named but cannot be reached is tried
# once more first.
# Usage: no_display_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
log_dir=$2
mkdir -p "$log_dir"

# A display number no server answers on.
absent=99
while [[ -e /tmp/.X11-unix/X$absent ]]; do ((absent--)); done

# run_without_display NAME ENV_ARGS...: runs the editor through env and checks the console.
run_without_display() {
  local name=$1
  shift
  local log="$log_dir/no_display_$name"
  env "$@" LSAN_OPTIONS="$EDITOR_LSAN_OPTIONS" "$binary" >"$log.stdout" 2>"$log.stderr"
  local status=$?
  ((status == 1)) || fail "$name: exit code $status"
  [[ "$(cat "$log.stdout")" == "Graph Error - Not Found Graph Driver" ]] ||
    fail "$name: console output was: $(cat -A "$log.stdout")"
  grep -Eq '^maskedit: cannot open a window: .+' "$log.stderr" ||
    fail "$name: standard error gives no reason: $(cat -A "$log.stderr")"
  # The display libraries SDL tries say nothing there of their own.
  ! grep -qv '^maskedit: ' "$log.stderr" ||
    fail "$name: standard error holds lines not the editor's: $(cat -A "$log.stderr")"
}
# Without XDG_RUNTIME_DIR the Wayland library has its own complaint.
run_without_display default -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR
run_without_display offscreen -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen
run_without_display dummy -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy
for name in default offscreen dummy; do
  ! grep -q 'trying once more' "$log_dir/no_display_$name.stderr" ||
    fail "$name: retried although no display is named"
done

run_without_display absent_display -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$absent"
grep -q 'trying once more' "$log_dir/no_display_absent_display.stderr" ||
  fail "a named display was not tried once more: $(cat -A "$log_dir/no_display_absent_display.stderr")"
echo "PASS"
