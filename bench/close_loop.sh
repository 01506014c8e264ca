#!/usr/bin/env bash
# Ends the editor many times, each way a person or the desktop ends it, and counts the ends that
# did not go through its shut-down (exit code 0, the title lines, no line on standard error but
# the editor's own). Ways: a window manager's close request in the main loop (request) and while
# the menu is open (menu), a key, the window destroyed by another client (destroy), SIGTERM
# (term) and SIGHUP (hup); each with the pointer still and with the pointer moving over the
# window. Also prints how long the editor took to end after the request, of which its shut-down
# itself waits 400 ms.
# Usage: close_loop.sh PATH_TO_MASKEDIT PATH_TO_CLOSE_REQUEST [ROUNDS [WAY...]]
#   ROUNDS: ends of each way and pointer, default 50; WAY: one of the above (all by default)
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../tests/window/window_session.sh"
binary=$1
close_request=$2
rounds=${3:-50}
ways=("${@:4}")
((${#ways[@]} > 0)) || ways=(request menu key destroy term hup)
log="$XVFB_WORK_DIR/round"

start_xvfb 1024x768

# Moves the pointer over the window every 10 ms until killed.
move_pointer() {
  local step=0
  while :; do
    xdotool mousemove --window "$EDITOR_WINDOW" $((20 + step * 37 % 600)) $((20 + step * 53 % 440))
    ((++step))
    sleep 0.01
  done
}

now_ms() {
  echo $(($(date +%s%N) / 1000000))
}

# end_once WAY MOVING: one editor, ended that way. Prints the milliseconds from the request to
# the end, then why it was not a proper end, if it was not.
end_once() {
  start_editor "$binary" "$log"
  local mover=""
  if [[ "$2" == moving ]]; then
    move_pointer 2>/dev/null &
    mover=$!
  fi
  # The editor has drawn and polls: a random pause of 0 to 190 ms meets it in any phase.
  sleep "0.$((RANDOM % 20))"
  if [[ "$1" == menu ]]; then
    xdotool mousemove --window "$EDITOR_WINDOW" 100 50 click 3
    sleep 0.2
  fi
  local requested_ms
  requested_ms=$(now_ms)
  case $1 in
    request | menu) "$close_request" "$EDITOR_WINDOW" ;;
    key)
      xdotool mousemove --window "$EDITOR_WINDOW" 300 300
      xdotool key a
      ;;
    destroy) xdotool windowclose "$EDITOR_WINDOW" ;;
    term) kill -TERM "$EDITOR_PID" ;;
    hup) kill -HUP "$EDITOR_PID" ;;
  esac
  local deadline=$((SECONDS + 10))
  while kill -0 "$EDITOR_PID" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.01; done
  echo $(($(now_ms) - requested_ms))
  [[ -n "$mover" ]] && kill "$mover" 2>/dev/null && wait "$mover" 2>/dev/null
  if kill -0 "$EDITOR_PID" 2>/dev/null; then
    echo "still running after 10 s"
    kill -KILL "$EDITOR_PID"
    wait "$EDITOR_PID" 2>/dev/null
    return
  fi
  wait "$EDITOR_PID"
  local status=$?
  local expected
  expected="$(printf '\n%s\n          %s\n\n' "$PROGRAM_TITLE" "$COPYRIGHT_LINE")"
  if ((status != 0)); then
    echo "exit code $status: $(head -c 300 "$log.stderr" | tr '\n' ' ')"
  elif [[ "$(cat "$log.stdout")" != "$expected" ]]; then
    echo "no title lines: $(cat -A "$log.stdout" | tr '\n' ' ')"
  elif grep -qv '^maskedit: ' "$log.stderr"; then
    echo "standard error: $(head -c 300 "$log.stderr" | tr '\n' ' ')"
  fi
}

total_failed=0
for way in "${ways[@]}"; do
  for pointer in still moving; do
    failed=0
    first=""
    times_ms=()
    for ((round = 0; round < rounds; ++round)); do
      result="$(end_once "$way" "$pointer")"
      times_ms+=("${result%%$'\n'*}")
      why="${result#*$'\n'}"
      [[ "$why" == "$result" ]] && why=""
      if [[ -n "$why" ]]; then
        ((++failed))
        [[ -n "$first" ]] || first=$why
      fi
    done
    sorted=($(printf '%s\n' "${times_ms[@]}" | sort -n))
    printf '%-8s %-7s %4d of %4d failed, ended after %4d ms (median), %4d ms (longest)%s\n' \
      "$way" "$pointer" "$failed" "$rounds" "${sorted[$((rounds / 2))]}" "${sorted[-1]}" \
      "${first:+  (first: $first)}"
    ((total_failed += failed))
  done
done
((total_failed == 0))
