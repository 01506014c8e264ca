#!/usr/bin/env bash
# Without a usable display the editor reports that no graphics driver was found and ends with
# exit code 1, also where SDL would fall back to an invisible video driver.
# Usage: no_display_test.sh PATH_TO_MASKEDIT OUTPUT_DIR
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/window_session.sh"
binary=$1
mkdir -p "$2"

for driver in "" offscreen dummy; do
  log="$2/no_display${driver:+_$driver}"
  if [[ -n "$driver" ]]; then
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER="$driver" "$binary" >"$log.stdout" 2>"$log.stderr"
  else
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$binary" >"$log.stdout" 2>"$log.stderr"
  fi
  status=$?
  ((status == 1)) || fail "video driver '${driver:-default}': exit code $status"
  [[ "$(cat "$log.stdout")" == "Graph Error - Not Found Graph Driver" ]] ||
    fail "video driver '${driver:-default}': console output was: $(cat -A "$log.stdout")"
done
echo "PASS"
